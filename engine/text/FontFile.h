#pragma once
// Where one font face lives on disk.

#include <string>

namespace satchel::text {

/// A font file and the index of the face inside it (collections hold several).
struct FontFile {
    std::string path;
    int index = 0;

    bool operator==(const FontFile&) const = default;
};

}  // namespace satchel::text
