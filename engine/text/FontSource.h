#pragma once
// The files of one font: its regular face and the styled faces it really has.

#include <optional>

#include "engine/text/FontFile.h"

namespace satchel::text {

/// One font of a font set; a style without its own face is synthesized from the regular one.
struct FontSource {
    FontFile regular;
    std::optional<FontFile> bold;
    std::optional<FontFile> italic;
    std::optional<FontFile> boldItalic;
};

}  // namespace satchel::text
