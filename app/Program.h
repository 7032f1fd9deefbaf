#pragma once
// The satchel program from start to exit: data folder, display, first scene, loop, screenshot.

#include <string>

#include "app/CommandLine.h"

namespace satchel {

/// Runs the game as the options say. Every failure prints one line on standard error and
/// makes Run return non-zero.
class Program {
public:
    explicit Program(Options options) : options_(std::move(options)) {}

    /// Runs to the end; the exit status.
    int Run();

private:
    bool OpenDataFolder();
    void OpenDisplay();
    bool LoadFirstScene();
    bool WriteScreenshot();
    static void Report(const std::string& message);

    Options options_;
};

}  // namespace satchel
