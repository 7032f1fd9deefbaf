#pragma once
// The satchel program from start to exit: data folder, display, first scene, loop, screenshot.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/input/InputScript.h"
#include "engine/io/FolderLock.h"

namespace satchel {

class GameLoop;

namespace text {
class FontSet;
}

/// Runs the game as the options say. Every failure prints one line on standard error and
/// makes Run return non-zero.
class Program {
public:
    /// A program for these options (it finds the assets folder).
    explicit Program(Options options);
    ~Program();

    /// Runs to the end; the exit status.
    int Run();

private:
    bool OpenDataFolder();
    void UseFonts(text::FontSet fonts);
    /// Loads the game's content; every problem of a broken file, none when all are sound.
    std::vector<std::string> LoadContent() const;
    /// Reports each problem of the content; false when there is any.
    static bool ReportContent(const std::vector<std::string>& problems);
    /// Opens a window, else an offscreen frame, else none; logs nothing (ReportDisplay does).
    void OpenDisplay();
    void ReportDisplay() const;
    /// True when the run writes a picture (--screenshot or a script's screenshot command).
    bool TakesScreenshots() const;
    bool LoadFirstScene();
    bool LoadInputScript();
    void PlayInputScript(GameLoop& loop);
    void StartAutoplay(GameLoop& loop);
    int AutoplayStatus(int status);
    bool WriteScreenshot();
    static void Report(const std::string& message);

    Options options_;
    std::filesystem::path assets_;
    std::unique_ptr<text::FontSet> fonts_;
    std::optional<InputScript> script_;
    std::optional<FolderLock> lock_;
    std::string noWindow_;      // why no window opened, as the start of the display's line
    std::string displayError_;  // why no GL could be had
    bool autoplayDone_ = false;
    std::string autoplayFailure_;
};

}  // namespace satchel
