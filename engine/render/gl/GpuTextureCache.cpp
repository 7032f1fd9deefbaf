#include "engine/render/gl/GpuTextureCache.h"

#include <epoxy/gl.h>

#include <utility>

#include "engine/render/Texture.h"

namespace satchel {

namespace {

// A smooth texture gets its smaller copies made here rather than by glGenerateMipmap: on a
// software renderer that compiles a blit shader for each new kind of texture, which cost more
// than a whole start-up. Our copies are the same bilinear blend, so the picture is unchanged.
void UploadLevels(PixelBuffer level, bool smooth) {
    for (int index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width(), level.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.bytes().data());
        if (!smooth || (level.width() == 1 && level.height() == 1)) return;
        level = level.HalfSize();
    }
}

void UploadPixels(unsigned name, const PixelBuffer& pixels, TextureFilter filter,
                  TextureWrap wrap) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL's first row is the bottom one; our pixels start at the top, so texture coordinate
    // v = 1 is the picture's top edge once the rows are given in order.
    PixelBuffer flipped = pixels;
    flipped.FlipRows();
    bool smooth = filter == TextureFilter::Linear;
    UploadLevels(std::move(flipped), smooth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    GLint edges = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edges);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edges);
}

}  // namespace

GpuTextureCache::GpuTextureCache() {
    glGenTextures(1, &white_);
    UploadPixels(white_, PixelBuffer(1, 1, Rgba8{255, 255, 255, 255}), TextureFilter::Nearest,
                 TextureWrap::Repeat);
}

GpuTextureCache::~GpuTextureCache() {
    for (auto& [id, entry] : entries_) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

unsigned GpuTextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->pixels().empty()) return white_;
    auto [it, added] = entries_.try_emplace(texture->id());
    Entry& entry = it->second;
    if (added) {
        glGenTextures(1, &entry.name);
        entry.source = texture;
    }
    if (added || entry.version != texture->version()) {
        UploadPixels(entry.name, texture->pixels(), texture->filter(), texture->wrap());
        entry.version = texture->version();
    }
    return entry.name;
}

void GpuTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace satchel
