#pragma once
// The pictures canvas images name by their sprite path.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace satchel {

class Texture;

/// Loads sprites on first use from PNG files named relative to the assets folder (or by an
/// absolute path) and keeps them; sprites made in code are added by name. A sprite that is
/// missing or broken is reported once with one error line, and its images draw as plain
/// rectangles of their colour.
class SpriteLibrary {
public:
    /// The one library (emptied by the engine's reset; the folder stays).
    static SpriteLibrary& Get();

    /// Where relative sprite names are looked up (the program sets the assets folder).
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    /// The sprite of this name, loaded now on first use; nullptr when it cannot be had.
    std::shared_ptr<Texture> Find(const std::string& name);
    /// Makes a picture made in code available under a name.
    void Add(const std::string& name, std::shared_ptr<Texture> texture);

private:
    SpriteLibrary() = default;
    std::shared_ptr<Texture> Load(const std::string& name) const;

    std::filesystem::path folder_;
    // A null entry remembers a sprite that could not be loaded, so it is reported once.
    std::unordered_map<std::string, std::shared_ptr<Texture>> sprites_;
};

}  // namespace satchel
