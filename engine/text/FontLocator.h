#pragma once
// Finds the game's fonts through fontconfig.

#include <string>
#include <vector>

#include "engine/text/FontRequest.h"
#include "engine/text/FontSource.h"

namespace satchel::text {

/// Chooses the fonts text is drawn with: a named file (program, then SATCHEL_FONT) when it
/// is a readable font, a Simplified-Chinese system font that has every probe character, and
/// a second font for the glyphs the first one lacks.
class FontLocator {
public:
    /// The fonts found, best first, and what went wrong.
    struct Result {
        /// The fonts to load, the first one primary, the others per-glyph fallbacks.
        std::vector<FontSource> sources;
        /// One line for the caller to log; empty when all went well.
        std::string error;
    };

    /// Looks for the fonts of `request`; never fails, but may find nothing.
    static Result Locate(const FontRequest& request);
};

}  // namespace satchel::text
