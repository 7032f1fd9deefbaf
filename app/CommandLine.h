#pragma once
// The options of the satchel program.

#include <optional>
#include <string>

namespace satchel {

/// What the command line asked for.
struct Options {
    std::string dataDir;           // --data-dir DIR (empty: the default folder)
    std::optional<unsigned> seed;  // --seed N
    std::string scene;             // --scene NAME (empty: the first scene)
    bool headless = false;         // --headless
    int width = 1280;              // --size WxH: the frame's width in pixels
    int height = 720;              // and its height
    int frames = -1;               // --frames N (-1: run until quit)
    std::string screenshot;        // --screenshot FILE
    std::string input;             // --input FILE
    bool autoplay = false;         // --autoplay
    bool checkData = false;        // --check-data
    std::string playStory;         // --play-story FILE.json
};

/// Reads the options; on a bad command line returns nullopt and sets `error` to one line.
std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error);

}  // namespace satchel
