#pragma once
// Tells whether a picture path named by content leads to a sound picture in the assets folder.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace satchel {

/// Checks the pictures that content files name (item icons): the path stays inside the
/// assets folder, names a regular file (never a folder, a pipe or a device, which are not
/// even opened), and the file decodes as a picture of a sane size.
class AssetPictureCheck {
public:
    /// Largest side, in pixels, of a picture the game accepts.
    static constexpr int maxSide = 4096;

    explicit AssetPictureCheck(std::filesystem::path assetsFolder);

    /// Why the picture at `relativePath` (relative to the assets folder) cannot be shown, or
    /// none when it is sound.
    std::optional<std::string> Problem(std::string_view relativePath) const;

private:
    std::optional<std::string> Check(std::string_view relativePath) const;
    std::optional<std::string> LocationProblem(const std::filesystem::path& relative,
                                               const std::filesystem::path& full) const;
    static std::optional<std::string> FileKindProblem(const std::filesystem::path& full,
                                                      const std::string& named);
    static std::optional<std::string> PictureProblem(const std::filesystem::path& full,
                                                     const std::string& named);

    std::filesystem::path assetsFolder_;
    // Several files name the same picture (a portrait and a schedule's actor): it is decoded
    // once and the answer given again.
    mutable std::map<std::string, std::optional<std::string>, std::less<>> answers_;
};

}  // namespace satchel
