#pragma once
// A picture held in memory: texture contents, loaded PNGs and frames read back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Rgba8.h"

namespace satchel {

/// Width × height RGBA pixels, top row first (the order of PNG files).
class PixelBuffer {
public:
    /// An empty picture.
    PixelBuffer() = default;
    /// A picture of one colour.
    PixelBuffer(int width, int height, Rgba8 fill = {});
    /// A picture of the given bytes (width × height × 4, top row first).
    PixelBuffer(int width, int height, std::vector<std::uint8_t> bytes);

    /// Reads a PNG (or any picture stb_image knows); nullopt and one line in `error` when
    /// the file is missing or broken.
    static std::optional<PixelBuffer> LoadPng(const std::string& path, std::string& error);
    /// Decodes a picture held in memory (PNG or any format stb_image knows) whose sides are at
    /// most `maxSide` pixels; the size is read from the header first, so a file that claims
    /// a huge picture is refused before anything is allocated. Nullopt and one line in
    /// `error` when the bytes are not such a picture.
    static std::optional<PixelBuffer> Decode(std::string_view bytes, int maxSide,
                                             std::string& error);
    /// Writes a PNG; false and one line in `error` when the file cannot be written.
    bool SavePng(const std::string& path, std::string& error) const;

    /// Size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    /// True for a picture without pixels.
    bool empty() const { return width_ == 0 || height_ == 0; }
    /// The pixel in column x of row y, counted from the top.
    Rgba8 At(int x, int y) const;
    /// Sets the pixel in column x of row y, counted from the top.
    void Set(int x, int y, Rgba8 pixel);
    /// The rows upside down (GL reads frames bottom row first).
    void FlipRows();
    /// The next smaller copy a texture samples when drawn small: half as wide and high (at
    /// least one pixel), each pixel the picture blended bilinearly at that pixel's centre,
    /// with the weights in 256ths, as GPU drivers build mipmaps.
    PixelBuffer HalfSize() const;
    /// The raw bytes, four per pixel, top row first.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace satchel
