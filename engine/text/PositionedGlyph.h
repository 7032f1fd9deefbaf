#pragma once
// One character placed by layout.

#include "engine/text/Color.h"

namespace satchel::text {

/// A character at its place in the box. (x, y) is the pen position on the baseline, from
/// the box's top-left corner with y growing down, in layout units; a bitmap rendered at p
/// pixels per em is drawn scaled by size / p, its top-left corner at
/// (x + left * size / p, y - top * size / p).
struct PositionedGlyph {
    char32_t codepoint = 0;
    /// The font of the font set that draws it; -1 when there is no font.
    int font = 0;
    float x = 0.0f;
    float y = 0.0f;
    /// Font size in layout units.
    float size = 0.0f;
    /// Distance to the next pen position, in layout units.
    float advance = 0.0f;
    Color color;
    bool bold = false;
    bool italic = false;
    /// Index of the character among the text's visible characters (as RichText counts them).
    int index = 0;
};

}  // namespace satchel::text
