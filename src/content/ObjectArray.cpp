/*
 * Walks a JSON array of objects and hands the callback a fresh field reader per element, so a
 * malformed element costs one problem line and the rest are still read.
 */
#include "src/content/ObjectArray.h"

#include "engine/core/Format.h"
#include "src/content/FieldReader.h"

namespace satchel {

bool ObjectArray::ForEach(FieldReader& owner, std::string_view key, const std::string& source,
                          std::vector<std::string>& problems, const Reader& read,
                          std::string_view within) {
    const nlohmann::ordered_json* list = owner.Field(key);
    if (!list || !list->is_array()) {
        owner.Problem(key, list ? "expected an array" : "missing");
        return false;
    }
    for (std::size_t index = 0; index < list->size(); ++index) {
        // Within "characters[2]", key "expressions" and index 0 give
        // "characters[2].expressions[0]"; an empty `within` also drops the dot.
        std::string where = Format("{0}{1}{2}[{3}]", within, within.empty() ? "" : ".", key, index);
        if (!(*list)[index].is_object()) {
            problems.push_back(Format("{0} at {1}: expected an object", source, where));
            continue;
        }
        FieldReader fields((*list)[index], source, where, problems);
        read(fields, index);
        fields.ReportUnknownFields();
    }
    // True even for an empty array.
    return true;
}

}  // namespace satchel
