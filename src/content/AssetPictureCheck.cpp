/*
 * Decides whether a picture path from content can be used and gives the reason as text when it
 * cannot. Problem answers from a cache and runs Check on the first request for a path. Check goes
 * through three stages, location, kind of file and decoding, and the first complaint ends it. The
 * order matters: the file is opened only after its location and kind have passed.
 */
#include "src/content/AssetPictureCheck.h"

#include <algorithm>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/render/PixelBuffer.h"

namespace satchel {

namespace {

/// True when `inner` is `outer` or lies below it (both already resolved).
bool LiesWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    // Compares whole path components, not characters: with outer "/g/assets" and inner
    // "/g/assets2/a.png" the walk stops at "assets", so the answer is false.
    auto [end, ignored] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end();
}

}  // namespace

AssetPictureCheck::AssetPictureCheck(std::filesystem::path assetsFolder)
    : assetsFolder_(std::move(assetsFolder)) {}

std::optional<std::string> AssetPictureCheck::Problem(std::string_view relativePath) const {
    // An answer holds for the life of this object, so a file changed after its first check keeps
    // its old answer. Good pictures are remembered too, as an empty optional.
    if (auto known = answers_.find(relativePath); known != answers_.end()) return known->second;
    std::optional<std::string> answer = Check(relativePath);
    answers_.emplace(relativePath, answer);
    return answer;
}

std::optional<std::string> AssetPictureCheck::Check(std::string_view relativePath) const {
    if (relativePath.empty()) return "missing or empty";
    std::filesystem::path relative(relativePath);
    std::filesystem::path full = assetsFolder_ / relative;
    if (auto problem = LocationProblem(relative, full)) return problem;
    std::string named = "'" + relative.generic_string() + "'";
    if (auto problem = FileKindProblem(full, named)) return problem;
    return PictureProblem(full, named);
}

// A path that climbs out of the folder, starts at a root, or passes a link leading out
// would let content read any file of the machine.
std::optional<std::string> AssetPictureCheck::LocationProblem(
    const std::filesystem::path& relative, const std::filesystem::path& full) const {
    std::string outside = "'" + relative.generic_string() + "' leads outside the assets folder";
    // Joining a rooted path with operator/ can drop the assets folder from the result, so this is
    // refused on the relative path itself.
    if (relative.has_root_path()) return outside;
    // Normalizing first lets "icons/../a.png" through as "a.png", while "icons/../../a.png"
    // becomes "../a.png" and is refused.
    std::filesystem::path normal = relative.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") return outside;
    std::error_code error;
    std::filesystem::path folder = std::filesystem::weakly_canonical(assetsFolder_, error);
    // Resolves links in the part of the path that exists, so a missing file gets through here and
    // is reported by FileKindProblem.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(full, error);
    if (error || !LiesWithin(resolved, folder)) return outside;
    return std::nullopt;
}

// The kind is read without opening the file: opening a pipe would wait for a writer.
std::optional<std::string> AssetPictureCheck::FileKindProblem(const std::filesystem::path& full,
                                                              const std::string& named) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(full, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return "file " + named + " does not exist";
    if (status.type() == std::filesystem::file_type::directory)
        return named + " is a folder, not a picture";
    // A status that could not be read has the type none and ends up here as well.
    if (status.type() != std::filesystem::file_type::regular)
        return named + " is not a regular file";
    // When the size cannot be read, file_size returns the largest value, not 0, and the file goes
    // on to PictureProblem, where reading it gives the reason.
    if (std::filesystem::file_size(full, error) == 0) return named + " is empty";
    return std::nullopt;
}

std::optional<std::string> AssetPictureCheck::PictureProblem(const std::filesystem::path& full,
                                                             const std::string& named) {
    Result<std::string> bytes = Files::ReadAll(full);
    if (!bytes.Ok()) return bytes.Error();
    std::string error;
    if (PixelBuffer::Decode(bytes.Value(), maxSide, error)) return std::nullopt;
    return named + ": " + error;
}

}  // namespace satchel
