#pragma once
// Finds keys given twice in one JSON object, which parsing alone would settle silently.

#include <string>
#include <string_view>
#include <vector>

namespace satchel {

/// A JSON parser keeps the last of two equal keys in an object without a word; content with
/// such a key says two things at once, so each one is reported instead.
class DuplicateKeyFinder {
public:
    /// One line per repeated key, "field 'KEY' in SOURCE at WHERE: given more than once",
    /// where WHERE locates the object as the content loaders do ("items[3]", "the top
    /// level"). Malformed text yields no line (the parse error is reported elsewhere).
    static std::vector<std::string> Find(std::string_view text, std::string_view source);
};

}  // namespace satchel
