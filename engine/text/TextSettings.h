#pragma once
// How a text is laid out in its box.

#include "engine/text/Color.h"

namespace satchel::text {

/// Where the lines sit in the box: vertical part first, then horizontal.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// What happens to lines below the box's bottom edge.
enum class VerticalOverflow {
    /// Lines that do not fit whole are left out.
    Truncate,
    /// Every line is kept, past the box if need be.
    Overflow,
};

/// The box and the look of a text. Sizes are layout units (canvas units for the UI), never
/// pixels.
struct TextSettings {
    /// The size of characters without a size tag.
    float fontSize = 14.0f;
    /// The box's width.
    float width = 160.0f;
    /// The box's height.
    float height = 30.0f;
    /// Whether lines wrap at the box's width (off: only line breaks end a line).
    bool wrap = true;
    /// Lines below the box.
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    /// Multiplies the distance from one line to the next.
    float lineSpacing = 1.0f;
    /// Where the lines sit in the box.
    TextAlignment alignment = TextAlignment::UpperLeft;
    /// Whether tags are read (off: they are shown as they stand).
    bool richText = true;
    /// The colour of characters without a color tag.
    Color color;
    /// Whether the whole text is bold.
    bool bold = false;
    /// Whether the whole text is italic.
    bool italic = false;
};

}  // namespace satchel::text
