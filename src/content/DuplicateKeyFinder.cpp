#include "src/content/DuplicateKeyFinder.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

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

/// Follows the parser's events, keeping the path of each open value and the keys seen in
/// each open object.
class KeyWatcher {
public:
    using Event = nlohmann::ordered_json::parse_event_t;

    explicit KeyWatcher(std::string_view source) : source_(source) {}

    bool operator()(int, Event event, nlohmann::ordered_json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                Open(event == Event::array_start);
                break;
            case Event::key:
                SeeKey(parsed.get<std::string>());
                break;
            case Event::object_end:
            case Event::array_end:
                open_.pop_back();
                FinishValue();
                break;
            case Event::value:
                FinishValue();
                break;
        }
        return true;
    }
    std::vector<std::string> TakeProblems() { return std::move(problems_); }

private:
    void Open(bool isArray) {
        std::string path = open_.empty() ? "" : ChildPath(open_.back());
        open_.push_back(OpenValue{isArray, std::move(path), 0, "", {}});
    }
    void SeeKey(std::string key) {
        OpenValue& object = open_.back();
        if (!object.keys.insert(key).second)
            problems_.push_back(Format("field '{0}' in {1} at {2}: given more than once", key,
                                       source_, Where(object.path)));
        object.currentKey = std::move(key);
    }
    void FinishValue() {
        if (!open_.empty() && open_.back().isArray) ++open_.back().nextIndex;
    }

    std::string_view source_;
    std::vector<OpenValue> open_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> DuplicateKeyFinder::Find(std::string_view text, std::string_view source) {
    KeyWatcher watcher(source);
    // Only the watcher's findings matter; the parsed value is thrown away.
    const nlohmann::ordered_json parsed =
        nlohmann::ordered_json::parse(text, std::ref(watcher), false);
    return watcher.TakeProblems();
}

}  // namespace satchel
