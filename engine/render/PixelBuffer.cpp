#include "engine/render/PixelBuffer.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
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

namespace {

std::uint32_t BigEndian32(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// The size a PNG's header claims, read directly: stb_image refuses very large claims with
/// a reason that hides the size.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngClaimedSize(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return std::pair{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

}  // namespace

std::optional<PixelBuffer> PixelBuffer::Decode(std::string_view bytes, int maxSide,
                                               std::string& error) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int length = static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX));
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    if (auto claimed = PngClaimedSize(bytes)) {
        std::tie(width, height) = *claimed;
    } else {
        int w = 0, h = 0, channels = 0;
        if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
            error = std::string("not a picture: ") + stbi_failure_reason();
            return std::nullopt;
        }
        width = static_cast<std::uint64_t>(w);
        height = static_cast<std::uint64_t>(h);
    }
    if (width > static_cast<std::uint64_t>(maxSide) ||
        height > static_cast<std::uint64_t>(maxSide)) {
        error = "a picture of " + std::to_string(width) + " × " + std::to_string(height) +
                " pixels is larger than " + std::to_string(maxSide) + " on a side";
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("broken picture: ") + stbi_failure_reason();
        return std::nullopt;
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return PixelBuffer(w, h, std::move(rgba));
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
