#pragma once
// Pictures that materials and canvas images draw with.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"

namespace satchel {

/// How a texture is sampled between its pixels.
enum class TextureFilter {
    Linear,   // smooth: photos, icons drawn at other sizes
    Nearest,  // blocky: pixel art, test patterns
};

/// A picture in memory that the renderer copies to the GPU when it first draws it and again
/// whenever its pixels change. Coordinates outside 0..1 repeat the picture, so a texture
/// offset scrolls it.
class Texture {
public:
    /// A texture of these pixels.
    explicit Texture(PixelBuffer pixels, TextureFilter filter = TextureFilter::Linear);
    /// Reads a PNG file; nullptr and one line in `error` when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path, std::string& error,
                                         TextureFilter filter = TextureFilter::Linear);

    const PixelBuffer& pixels() const { return pixels_; }
    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    TextureFilter filter() const { return filter_; }
    /// Replaces the pixels; the GPU copy follows on the next frame.
    void SetPixels(PixelBuffer pixels);

    /// Tells textures apart for the GPU cache (never reused within a run).
    std::uint64_t id() const { return id_; }
    /// Changes with every SetPixels.
    std::uint64_t version() const { return version_; }

private:
    PixelBuffer pixels_;
    TextureFilter filter_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
};

}  // namespace satchel
