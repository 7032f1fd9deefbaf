#pragma once
// The options of the satchel program.

#include <optional>
#include <string>

#include "engine/io/Result.h"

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
    int days = -1;                 // --days N: the days the bot plays (-1: the whole run)
    bool careless = false;         // --careless: the bot plays as a careless player
    bool checkData = false;        // --check-data
    std::string playStory;         // --play-story FILE.json
};

/// Reads the options; a bad command line fails with one line saying what is wrong.
Result<Options> ParseCommandLine(int argc, char** argv);

}  // namespace satchel
