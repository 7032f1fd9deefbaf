/*
 * Keeps a picture with its sampling modes, an id of its own and a version that counts pixel
 * changes.
 */
#include "engine/render/Texture.h"

#include <utility>

namespace satchel {

namespace {

std::uint64_t NextTextureId() {
    static std::uint64_t last = 0;
    // Counts up before returning, so the first id is 1 and no texture gets 0.
    return ++last;
}

}  // namespace

Texture::Texture(PixelBuffer pixels, TextureFilter filter, TextureWrap wrap)
    : pixels_(std::move(pixels)), filter_(filter), wrap_(wrap), id_(NextTextureId()) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string& error,
                                       TextureFilter filter, TextureWrap wrap) {
    auto pixels = PixelBuffer::LoadPng(path, error);
    if (!pixels) return nullptr;
    return std::make_shared<Texture>(std::move(*pixels), filter, wrap);
}

void Texture::SetPixels(PixelBuffer pixels) {
    pixels_ = std::move(pixels);
    // The id stays the same, so new pixels can be told from a new texture.
    ++version_;
}

}  // namespace satchel
