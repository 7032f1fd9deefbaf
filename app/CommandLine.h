#pragma once
// The options of the satchel program.

#include <optional>
#include <string>

namespace satchel {

/// What the command line asked for.
struct Options {
    std::string dataDir;
    std::optional<unsigned> seed;
    std::string scene;
    bool headless = false;
    int frames = -1;  // -1: run until quit
    std::string screenshot;
    std::string input;
    bool autoplay = false;
    bool checkData = false;
    std::string playStory;
};

/// Reads the options; on a bad command line returns nullopt and sets `error` to one line.
std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error);

}  // namespace satchel
