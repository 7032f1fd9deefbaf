#include "src/content/DuplicateKeyFinder.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Format.h"

namespace satchel {

namespace {

/// One open object or array while the text is parsed.
struct OpenValue {
    bool isArray = false;
    std::string path;            // "" for the top level
    size_t nextIndex = 0;        // array: index of the next element
    std::string currentKey;      // object: the key whose value is being read
    std::set<std::string> keys;  // object: every key seen so far
};

std::string ChildPath(const OpenValue& parent) {
    if (parent.isArray) return Format("{0}[{1}]", parent.path, parent.nextIndex);
    return parent.path.empty() ? parent.currentKey : parent.path + "." + parent.currentKey;
}

std::string Where(const std::string& path) {
    return path.empty() ? "the top level" : path;
}

}  // namespace

std::vector<std::string> DuplicateKeyFinder::Find(std::string_view text, std::string_view source) {
    using Event = nlohmann::ordered_json::parse_event_t;
    std::vector<std::string> problems;
    std::vector<OpenValue> open;
    auto finishValue = [&open] {
        if (!open.empty() && open.back().isArray) ++open.back().nextIndex;
    };
    auto watch = [&](int, Event event, nlohmann::ordered_json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                open.push_back(OpenValue{event == Event::array_start,
                                         open.empty() ? "" : ChildPath(open.back()),
                                         0,
                                         "",
                                         {}});
                break;
            case Event::key: {
                OpenValue& object = open.back();
                object.currentKey = parsed.get<std::string>();
                if (!object.keys.insert(object.currentKey).second)
                    problems.push_back(Format("field '{0}' in {1} at {2}: given more than once",
                                              object.currentKey, source, Where(object.path)));
                break;
            }
            case Event::object_end:
            case Event::array_end:
                open.pop_back();
                finishValue();
                break;
            case Event::value:
                finishValue();
                break;
        }
        return true;
    };
    // Only the callback's findings matter; the parsed value is thrown away.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, watch, false);
    return problems;
}

}  // namespace satchel
