#pragma once
// The vertical measures of a font, as fractions of its size.

namespace satchel::text {

/// Ascender, descender and line height in em (multiply by the font size for layout units).
struct FontLineMetrics {
    /// Height above the baseline.
    float ascender = 0.8f;
    /// Depth below the baseline, positive.
    float descender = 0.2f;
    /// Distance from one baseline to the next.
    float lineHeight = 1.2f;
};

}  // namespace satchel::text
