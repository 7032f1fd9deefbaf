#pragma once
// GPU copies of textures, refreshed when their pixels change and freed when they are gone.

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace satchel {

class Texture;

/// GL textures of the textures drawn so far, and a white one for surfaces without a
/// picture. Needs a current GL context.
class GpuTextureCache {
public:
    GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;
    ~GpuTextureCache();

    /// The GL texture of a texture (the white one for none), uploaded now when new or changed.
    unsigned Get(const std::shared_ptr<Texture>& texture);
    /// A 1 × 1 white texture.
    unsigned white() const { return white_; }
    /// Frees the copies of textures nobody holds any more.
    void Sweep();

private:
    struct Entry {
        unsigned name = 0;
        std::uint64_t version = 0;
        std::weak_ptr<Texture> source;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
    unsigned white_ = 0;
};

}  // namespace satchel
