#pragma once
// Walks an array of objects of a content file, one field reader per object.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace satchel {

class FieldReader;

/// Reads the array under `key` of an object: each element that is an object is handed to
/// `read` with a reader located as "key[i]" (unknown fields reported after it); anything else
/// is one problem line. A missing key, or one that is no array, is a problem too. `within`
/// locates the owner for arrays inside array elements ("characters[2]").
class ObjectArray {
public:
    using Reader = std::function<void(FieldReader& fields, std::size_t index)>;
    /// Returns false when there was no array to walk.
    static bool ForEach(FieldReader& owner, std::string_view key, const std::string& source,
                        std::vector<std::string>& problems, const Reader& read,
                        std::string_view within = "");
};

}  // namespace satchel
