#pragma once
// The picture of one glyph at one pixel size.

#include <cstdint>
#include <vector>

namespace satchel::text {

/// An 8-bit coverage bitmap placed relative to the pen position on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Pixels from the pen position right to the bitmap's left column.
    int left = 0;
    /// Pixels from the baseline up to the bitmap's top row.
    int top = 0;
    /// width × height coverage values 0..255, top row first.
    std::vector<uint8_t> coverage;
};

}  // namespace satchel::text
