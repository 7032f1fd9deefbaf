#pragma once
// One line of laid-out text.

namespace satchel::text {

/// A line of a layout: its glyphs and its place, in layout units from the box's top-left
/// corner with y growing down.
struct TextLine {
    /// Index of the line's first glyph in the layout's glyph list.
    int firstGlyph = 0;
    /// How many glyphs the line has.
    int glyphCount = 0;
    /// Left edge after alignment.
    float x = 0.0f;
    /// Top edge.
    float top = 0.0f;
    /// The baseline the glyphs stand on.
    float baseline = 0.0f;
    /// Width without trailing spaces.
    float width = 0.0f;
    /// Height from its largest character's font metrics.
    float height = 0.0f;
};

}  // namespace satchel::text
