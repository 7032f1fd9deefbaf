#include "engine/render/gl/GlyphAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/text/FontSet.h"
#include "engine/text/GlyphBitmap.h"

namespace satchel {

namespace {

// Empty pixels between glyphs, so smooth sampling never reaches a neighbour.
constexpr int kPadding = 1;
// The side of the block of full coverage in the top-left corner.
constexpr int kSolidSide = 4;

}  // namespace

GlyphAtlas::GlyphAtlas(int size) : size_(size) {
    glGenTextures(1, &texture_);
    Blank();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

GlyphAtlas::Lookup GlyphAtlas::Find(const text::GlyphKey& key, const text::FontSet& fonts,
                                    Placement& placement) {
    if (auto found = glyphs_.find(key); found != glyphs_.end()) {
        placement = found->second;
        return placement.width > 0 ? Lookup::Found : Lookup::Blank;
    }
    text::GlyphBitmap bitmap =
        fonts.Render(key.font, key.codepoint, key.pixelSize, key.bold, key.italic);
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        glyphs_.emplace(key, Placement{});
        return Lookup::Blank;
    }
    int x = 0;
    int y = 0;
    if (!Reserve(bitmap.width, bitmap.height, x, y)) return Lookup::Full;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.coverage.data());
    inked_ = true;
    // The bitmap's top row went to row y, so v grows downwards across the glyph.
    float scale = 1.0f / static_cast<float>(size_);
    placement = {x * scale,
                 y * scale,
                 (x + bitmap.width) * scale,
                 (y + bitmap.height) * scale,
                 bitmap.width,
                 bitmap.height,
                 bitmap.left,
                 bitmap.top};
    glyphs_.emplace(key, placement);
    return Lookup::Found;
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    // The first frame clears an atlas no glyph has touched yet (the fonts were handed over
    // after the renderer opened); writing 4 MB of zeros over zeros would only cost time.
    if (inked_) {
        Blank();
    } else {
        StartShelves();
    }
}

Vec2 GlyphAtlas::solid() const {
    // The block's middle: smooth sampling there reads only full texels.
    float middle = static_cast<float>(kSolidSide) * 0.5f / static_cast<float>(size_);
    return {middle, middle};
}

void GlyphAtlas::Blank() {
    std::vector<unsigned char> coverage(static_cast<size_t>(size_) * size_, 0);
    for (int y = 0; y < kSolidSide; ++y)
        std::fill_n(coverage.begin() + static_cast<std::ptrdiff_t>(y) * size_, kSolidSide, 255);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE,
                 coverage.data());
    inked_ = false;
    StartShelves();
}

void GlyphAtlas::StartShelves() {
    shelfX_ = kSolidSide + kPadding;
    shelfY_ = 0;
    shelfHeight_ = kSolidSide + kPadding;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width + kPadding > size_ || height + kPadding > size_) return false;
    if (shelfX_ + width + kPadding > size_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > size_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

}  // namespace satchel
