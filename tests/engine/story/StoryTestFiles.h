#pragma once
// File helpers shared by the story tests.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace satchel::story {

/// The whole file as text (empty when it cannot be read).
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The path of a story fixture, tests/fixtures/story/NAME.
inline std::filesystem::path StoryFixture(const std::string& name) {
    return std::filesystem::path(SATCHEL_FIXTURES) / "story" / name;
}

}  // namespace satchel::story
