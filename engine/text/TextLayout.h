#pragma once
// The result of laying out a text in a box.

#include <vector>

#include "engine/text/PositionedGlyph.h"
#include "engine/text/TextLine.h"

namespace satchel::text {

/// Placed glyphs and lines, and the size they take (layout units).
struct TextLayout {
    std::vector<PositionedGlyph> glyphs;
    std::vector<TextLine> lines;
    /// Width of the widest line.
    float width = 0.0f;
    /// Height from the first line's top to the last line's bottom.
    float height = 0.0f;
};

}  // namespace satchel::text
