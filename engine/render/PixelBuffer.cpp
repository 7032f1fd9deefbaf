#include "engine/render/PixelBuffer.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <utility>

namespace satchel {

PixelBuffer::PixelBuffer(int width, int height, Rgba8 fill)
    : width_(width), height_(height), bytes_(static_cast<size_t>(width) * height * 4) {
    for (size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
        bytes_[i + 3] = fill.a;
    }
}

PixelBuffer::PixelBuffer(int width, int height, std::vector<std::uint8_t> bytes)
    : width_(width), height_(height), bytes_(std::move(bytes)) {
    bytes_.resize(static_cast<size_t>(width) * height * 4);
}

std::optional<PixelBuffer> PixelBuffer::LoadPng(const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = "cannot read picture '" + path + "': " + stbi_failure_reason();
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return PixelBuffer(width, height, std::move(bytes));
}

bool PixelBuffer::SavePng(const std::string& path, std::string& error) const {
    if (empty()) {
        error = "cannot write '" + path + "': the picture is empty";
        return false;
    }
    if (!stbi_write_png(path.c_str(), width_, height_, 4, bytes_.data(), width_ * 4)) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

Rgba8 PixelBuffer::At(int x, int y) const {
    const std::uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void PixelBuffer::Set(int x, int y, Rgba8 pixel) {
    std::uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

void PixelBuffer::FlipRows() {
    const size_t stride = static_cast<size_t>(width_) * 4;
    std::vector<std::uint8_t> row(stride);
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = &bytes_[top * stride];
        std::uint8_t* b = &bytes_[bottom * stride];
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

}  // namespace satchel
