/*
 * Test-loads each compiled story in a folder and returns the texts of those that load, named by
 * file stem. Ink sources without a compiled file beside them are reported.
 */
#include "src/content/StoryCheck.h"

#include <algorithm>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/story/Story.h"

namespace satchel {

namespace {

// Sorted because directory iteration has no specified order; results and problem lines thus come
// out the same each time. A folder that cannot be opened gives an empty list.
std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<StoryAsset> StoryCheck::Run(const std::filesystem::path& storiesFolder,
                                        std::vector<std::string>& problems) {
    std::vector<StoryAsset> loaded;
    for (const std::filesystem::path& file : SortedFiles(storiesFolder)) {
        if (file.extension() == ".json") {
            Result<std::string> text = Files::ReadAll(file);
            if (!text.Ok()) {
                problems.push_back(text.Error());
            } else if (CheckCompiled(file, text.Value(), problems)) {
                loaded.push_back({file.stem().string(), text.Value()});
            }
        } else if (file.extension() == ".ink" &&
                   !Files::Exists(std::filesystem::path(file).replace_extension(".json"))) {
            problems.push_back(file.string() + ": no compiled story (.json) beside it");
        }
    }
    return loaded;
}

bool StoryCheck::CheckCompiled(const std::filesystem::path& file, const std::string& text,
                               std::vector<std::string>& problems) {
    std::vector<std::string> lines;
    // The handler only collects lines, and hasError decides: messages from a story that loads are
    // dropped. `lines` is declared first because the handler refers to it.
    story::Story loaded(text, [&lines](const std::string& line) { lines.push_back(line); });
    if (!loaded.hasError()) return true;
    // Only the first message is passed on, so a broken story costs one problem line.
    std::string reason = lines.empty() ? "the story does not load" : lines.front();
    problems.push_back(file.string() + ": " + reason);
    return false;
}

}  // namespace satchel
