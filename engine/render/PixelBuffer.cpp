/*
 * Moves RGBA pictures between encoded files and plain bytes, and edits and shrinks them in memory.
 * Loading and decoding have stb_image expand the input to four channels, copy the result into a
 * vector the picture owns and free the library's block. Decoding first holds the size against a
 * limit. Pixel access, row flipping, halving and saving rely on one layout: rows without padding,
 * width × 4 bytes each. Halving has a short route for even sides and an exact-fraction route for
 * the rest, and both must round alike.
 */
#include "engine/render/PixelBuffer.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>

namespace satchel {

namespace {

// Where a pixel of a shrunk side samples the original: between pixels `first` and
// `first + 1`, the second weighing `weight` 256ths.
struct Tap {
    int first;
    int weight;
};

// The taps of every pixel of a side shrunk from `from` to `to` pixels. The centre of pixel i
// lies at (i + 0.5) * from / to - 0.5 original pixels, kept as the exact fraction
// n / (2 * to) so that no rounding of floats moves a weight; the weight rounds half to even.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    const std::int64_t denominator = 2 * static_cast<std::int64_t>(to);
    for (int i = 0; i < to; ++i) {
        // Shrinking 5 pixels to 2 gives a denominator of 4: pixel 0 has n = 3, so first is 0 and
        // weight 192; pixel 1 has n = 13, so first is 3 and weight 64. `from` must be no less than
        // `to`, or n would start negative and the division would round the wrong way.
        std::int64_t n = (2 * static_cast<std::int64_t>(i) + 1) * from - to;
        std::int64_t first = n / denominator;
        std::int64_t scaled = 256 * (n - first * denominator);
        std::int64_t weight = scaled / denominator;
        std::int64_t twiceRest = 2 * (scaled % denominator);
        // A half goes to the even neighbour: 254.5 stays 254, 255.5 becomes 256. For a weight of
        // 256 Blend returns exactly b.
        if (twiceRest > denominator || (twiceRest == denominator && weight % 2 == 1)) ++weight;
        taps[static_cast<size_t>(i)] = {static_cast<int>(first), static_cast<int>(weight)};
    }
    return taps;
}

// a blended towards b by weight 256ths, rounded.
int Blend(int a, int b, int weight) {
    // A half goes up whichever value is larger, because the shift rounds negative sums down too:
    // 10 and 13 at weight 128 give 12 in either order.
    return a + (((b - a) * weight + 128) >> 8);
}

// The half-size bytes of a picture whose sides are both even, the usual case: every centre
// lies midway between two pixels each way, so each blend is a mean of two rounded up (what
// Blend gives for a weight of 128), and the loop is simple enough to vectorise.
std::vector<std::uint8_t> HalveEvenSides(const std::vector<std::uint8_t>& bytes, int width,
                                         int height) {
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> half(stride / 2 * static_cast<size_t>(height / 2));
    std::uint8_t* out = half.data();
    for (int y = 0; y < height; y += 2) {
        const std::uint8_t* upper = &bytes[y * stride];
        const std::uint8_t* lower = upper + stride;
        // Eight bytes are two neighbouring pixels: c runs over the channels of the left one and c
        // + 4 is the same channel of the right one, which an even width keeps inside the row.
        for (size_t x = 0; x < stride; x += 8) {
            for (size_t c = x; c < x + 4; ++c) {
                // Each row's mean is rounded before the two are averaged, as in HalfSize's general
                // loop. One mean of all four would differ: 0, 1 above 0, 0 gives 1 here, but 0 as
                // a single rounded mean.
                int top = (upper[c] + upper[c + 4] + 1) >> 1;
                int bottom = (lower[c] + lower[c + 4] + 1) >> 1;
                *out++ = static_cast<std::uint8_t>((top + bottom + 1) >> 1);
            }
        }
    }
    return half;
}

}  // namespace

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
    // Other methods index by width and height, so the length must match them: short input is
    // filled up with zeros and long input is cut.
    bytes_.resize(static_cast<size_t>(width) * height * 4);
}

std::optional<PixelBuffer> PixelBuffer::LoadPng(const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
    // and is not used.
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
    // A plain char may be signed; without the cast a byte of 0x80 or more would set all the bits
    // above it.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// The size a PNG's header claims, read directly: stb_image refuses very large claims with
/// a reason that hides the size.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngClaimedSize(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // The 24 bytes are the signature (8), the chunk's length (4) and type (4), then width and
    // height, so this check also covers both reads below.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return std::pair{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

}  // namespace

std::optional<PixelBuffer> PixelBuffer::Decode(std::string_view bytes, int maxSide,
                                               std::string& error) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int length = static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX));
    // 64 bits hold the header's unsigned 32-bit sides unchanged, so a claim beyond the int range
    // cannot turn negative and pass the limit.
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
    // Uses the size the decoder returned, not the header's claim, and must copy before the block
    // is freed.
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
    // x and y must lie inside the picture. At width 10, column 3 of row 2 starts at byte (2 * 10 +
    // 3) * 4 = 92.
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
    // Swaps rows from the outside in; with an odd height the middle row stays where it is.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = &bytes_[top * stride];
        std::uint8_t* b = &bytes_[bottom * stride];
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

PixelBuffer PixelBuffer::HalfSize() const {
    if (empty()) return {};
    const int width = std::max(1, width_ / 2);
    const int height = std::max(1, height_ / 2);
    // A side of 1 stays 1 and fails this test, so it takes the general route, as odd sides do. A 1
    // × 1 picture yields another 1 × 1, so a caller halving repeatedly must stop by itself.
    if (width_ == 2 * width && height_ == 2 * height)
        return PixelBuffer(width, height, HalveEvenSides(bytes_, width_, height_));
    const std::vector<Tap> columns = Taps(width_, width);
    const std::vector<Tap> rows = Taps(height_, height);
    const size_t stride = static_cast<size_t>(width_) * 4;
    std::vector<std::uint8_t> bytes(static_cast<size_t>(width) * height * 4);
    std::uint8_t* out = bytes.data();
    for (const Tap& row : rows) {
        const std::uint8_t* upper = &bytes_[row.first * stride];
        // The clamp matters for a side of one pixel: its tap is 0 with weight 0, yet pixel 1 would
        // still be read.
        const std::uint8_t* lower = &bytes_[std::min(row.first + 1, height_ - 1) * stride];
        for (const Tap& column : columns) {
            const size_t left = static_cast<size_t>(column.first) * 4;
            const size_t right = static_cast<size_t>(std::min(column.first + 1, width_ - 1)) * 4;
            for (size_t c = 0; c < 4; ++c) {
                int top = Blend(upper[left + c], upper[right + c], column.weight);
                int bottom = Blend(lower[left + c], lower[right + c], column.weight);
                *out++ = static_cast<std::uint8_t>(Blend(top, bottom, row.weight));
            }
        }
    }
    return PixelBuffer(width, height, std::move(bytes));
}

}  // namespace satchel
