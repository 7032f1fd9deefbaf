#include "engine/render/Texture.h"

#include <utility>

namespace satchel {

namespace {

std::uint64_t NextTextureId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Texture::Texture(PixelBuffer pixels, TextureFilter filter)
    : pixels_(std::move(pixels)), filter_(filter), id_(NextTextureId()) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string& error,
                                       TextureFilter filter) {
    auto pixels = PixelBuffer::LoadPng(path, error);
    if (!pixels) return nullptr;
    return std::make_shared<Texture>(std::move(*pixels), filter);
}

void Texture::SetPixels(PixelBuffer pixels) {
    pixels_ = std::move(pixels);
    ++version_;
}

}  // namespace satchel
