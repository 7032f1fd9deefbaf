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

/// What texture coordinates outside 0..1 show.
enum class TextureWrap {
    Repeat,  // the picture again: a texture offset scrolls it, a scale tiles it
    Clamp,   // the edge pixels: sprites, whose edges must not bleed into each other
};

/// A picture in memory that the renderer copies to the GPU when it first draws it and again
/// whenever its pixels change.
class Texture {
public:
    /// A texture of these pixels.
    explicit Texture(PixelBuffer pixels, TextureFilter filter = TextureFilter::Linear,
                     TextureWrap wrap = TextureWrap::Repeat);
    /// Reads a PNG file; nullptr and one line in `error` when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path, std::string& error,
                                         TextureFilter filter = TextureFilter::Linear,
                                         TextureWrap wrap = TextureWrap::Repeat);

    /// The picture, top row first.
    const PixelBuffer& pixels() const { return pixels_; }
    /// Size in pixels.
    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    /// How it is sampled between pixels.
    TextureFilter filter() const { return filter_; }
    /// What coordinates outside 0..1 show.
    TextureWrap wrap() const { return wrap_; }
    /// Replaces the pixels; the GPU copy follows on the next frame.
    void SetPixels(PixelBuffer pixels);

    /// Tells textures apart for the GPU cache (never reused within a run).
    std::uint64_t id() const { return id_; }
    /// Changes with every SetPixels.
    std::uint64_t version() const { return version_; }

private:
    PixelBuffer pixels_;
    TextureFilter filter_;
    TextureWrap wrap_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
};

}  // namespace satchel
