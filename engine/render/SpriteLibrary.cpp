/*
 * Finds sprites by name, loading each on its first request and keeping the result, whether a
 * texture or null.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"

namespace satchel {

SpriteLibrary& SpriteLibrary::Get() {
    static SpriteLibrary* library = [] {
        auto* created = new SpriteLibrary();
        World::Get().AddResetHandler([created] { created->sprites_.clear(); });
        return created;
    }();
    return *library;
}

std::shared_ptr<Texture> SpriteLibrary::Find(const std::string& name) {
    auto found = sprites_.find(name);
    if (found != sprites_.end()) return found->second;
    return sprites_[name] = Load(name);
}

void SpriteLibrary::Add(const std::string& name, std::shared_ptr<Texture> texture) {
    // Replaces an entry of the same name, even a null one left by a failed load; textures already
    // handed out live on through their shared pointers.
    sprites_[name] = std::move(texture);
}

std::shared_ptr<Texture> SpriteLibrary::Load(const std::string& name) const {
    std::filesystem::path path = name;
    // An absolute name skips the folder, and without a folder a relative name is used as it
    // stands.
    if (path.is_relative() && !folder_.empty()) path = folder_ / path;
    std::string error;
    auto texture = Texture::Load(path.string(), error, TextureFilter::Linear, TextureWrap::Clamp);
    if (!texture) Log::Error("sprite '" + name + "' is drawn as a plain rectangle: " + error);
    return texture;
}

}  // namespace satchel
