/*
 * Decides which folder holds the program's data and keeps one current choice for the whole
 * program. Locate picks a folder and makes its path absolute without creating it; Open does the
 * same and then creates it. Current uses the installed folder, or opens the default one on first
 * use, so a folder meant to replace the default should be installed before anything asks for it.
 */
#include "engine/io/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>

namespace satchel {

namespace {

std::optional<DataFolder> installed;

// A variable set to an empty value counts as unset, so the search goes on to the next source.
std::optional<std::filesystem::path> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

// HOME wins; the user database is asked only when it is unset or empty.
std::optional<std::filesystem::path> HomeFolder() {
    if (std::optional<std::filesystem::path> home = Variable("HOME")) return home;
    const passwd* user = getpwuid(getuid());
    if (user == nullptr || user->pw_dir == nullptr || *user->pw_dir == '\0') return std::nullopt;
    return std::filesystem::path(user->pw_dir);
}

// The first source that gives a folder wins: the option, SATCHEL_DATA_DIR, XDG_DATA_HOME, then the
// home folder. The first two are used as they stand, while the others get the program's folder
// name appended.
std::optional<std::filesystem::path> ChosenFolder(
    const std::optional<std::filesystem::path>& dataDirOption) {
    if (dataDirOption && !dataDirOption->empty()) return dataDirOption;
    if (std::optional<std::filesystem::path> folder = Variable("SATCHEL_DATA_DIR")) return folder;
    // The base directory convention ignores relative values.
    std::optional<std::filesystem::path> xdgData = Variable("XDG_DATA_HOME");
    if (xdgData && xdgData->is_absolute()) return *xdgData / DataFolder::FolderName;
    if (std::optional<std::filesystem::path> home = HomeFolder()) {
        return *home / ".local" / "share" / DataFolder::FolderName;
    }
    return std::nullopt;
}

}  // namespace

Result<std::filesystem::path> DataFolder::Locate(
    const std::optional<std::filesystem::path>& dataDirOption) {
    std::optional<std::filesystem::path> folder = ChosenFolder(dataDirOption);
    if (!folder) {
        return Failure{
            "no data folder: none of --data-dir, SATCHEL_DATA_DIR, XDG_DATA_HOME or HOME is set"};
    }
    std::error_code error;
    // A relative option or SATCHEL_DATA_DIR is resolved against the working directory at this
    // moment, so later changes of directory do not move the data.
    std::filesystem::path absolute = std::filesystem::absolute(*folder, error);
    if (error) {
        return Failure{folder->string() + ": cannot make the path absolute: " + error.message()};
    }
    // Works on the text alone: "/a/b/../c" becomes "/a/c" without looking at the disk or following
    // links.
    return absolute.lexically_normal();
}

Result<DataFolder> DataFolder::Open(const std::optional<std::filesystem::path>& dataDirOption) {
    Result<std::filesystem::path> root = Locate(dataDirOption);
    if (!root.Ok()) return Failure{root.Error()};
    std::error_code error;
    // Creates missing parents too, and an existing folder is not an error.
    std::filesystem::create_directories(root.Value(), error);
    if (error) {
        return Failure{root.Value().string() + ": cannot create the folder: " + error.message()};
    }
    return DataFolder(std::move(root).Value());
}

const DataFolder& DataFolder::Current() {
    if (!installed) installed = OpenOrLocate();
    return *installed;
}

// Never fails: when no folder can be located at all, the working directory is used.
DataFolder DataFolder::OpenOrLocate() {
    Result<DataFolder> opened = Open(std::nullopt);
    if (opened.Ok()) return std::move(opened).Value();
    // A folder that cannot be created still gives its path, so the first write names the problem.
    Result<std::filesystem::path> located = Locate(std::nullopt);
    return DataFolder(located.Ok() ? located.Value() : std::filesystem::path("."));
}

void DataFolder::Install(DataFolder folder) {
    installed = std::move(folder);
}

std::filesystem::path DataFolder::PathOf(std::string_view fileName) const {
    return root / fileName;
}

DataFolder::DataFolder(std::filesystem::path root) : root(std::move(root)) {}

}  // namespace satchel
