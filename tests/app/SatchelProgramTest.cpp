// The satchel program run as a player would run it: exit status, error lines, screenshots.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/render/PixelBuffer.h"

namespace satchel {
namespace {

namespace fs = std::filesystem;

// The result of one run of the program.
struct ProgramRun {
    int status = -1;
    std::string errors;  // standard error
};

class SatchelProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("satchel-program-test-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    ProgramRun Satchel(const std::string& arguments, const std::string& environment = "") const {
        fs::path errors = folder / "stderr.txt";
        std::string command = environment + " " + SATCHEL_PROGRAM + " --data-dir " +
                              (folder / "data").string() + " " + arguments + " 2>" +
                              errors.string();
        ProgramRun run;
        int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(errors);
        std::stringstream text;
        text << in.rdbuf();
        run.errors = text.str();
        return run;
    }

    // Lines of standard error that are not the game's log ("I ", "W " or "E " lines).
    static int LinesBesidesTheLog(const std::string& text) {
        std::istringstream lines(text);
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            bool logged = line.size() >= 2 && line[1] == ' ' &&
                          std::string("IWE").find(line[0]) != std::string::npos;
            count += !logged;
        }
        return count;
    }

    fs::path folder;
};

TEST_F(SatchelProgramTest, EveryScenePaintsARealPictureHeadless) {
    for (const char* scene : {"Demonstration", "Expedition01"}) {
        fs::path picture = folder / (std::string(scene) + ".png");
        ProgramRun run = Satchel(std::string("--headless --frames 30 --scene ") + scene +
                                 " --screenshot " + picture.string());
        if (run.errors.find("there is no GL context") != std::string::npos)
            GTEST_SKIP() << "no GL context can be created here";
        ASSERT_EQ(run.status, 0) << scene << "\n" << run.errors;
        std::string error;
        auto frame = PixelBuffer::LoadPng(picture.string(), error);
        ASSERT_TRUE(frame) << error;
        EXPECT_EQ(frame->width(), 1280);
        EXPECT_EQ(frame->height(), 720);
        std::set<std::uint32_t> colours;
        for (int y = 0; y < frame->height(); y += 4) {
            for (int x = 0; x < frame->width(); x += 4) {
                Rgba8 p = frame->At(x, y);
                colours.insert(p.r << 16 | p.g << 8 | p.b);
            }
        }
        EXPECT_GT(colours.size(), 50u) << scene << ": the picture is nearly one flat colour";
    }
}

TEST_F(SatchelProgramTest, WithoutGraphicsTheGameRunsAndSaysItCannotTakeTheScreenshot) {
    fs::path picture = folder / "out.png";
    // An unknown video driver leaves SDL, and so GL, unavailable.
    ProgramRun run = Satchel("--headless --frames 10 --screenshot " + picture.string(),
                             "SDL_VIDEODRIVER=nosuchdriver");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_EQ(LinesBesidesTheLog(run.errors), 1) << run.errors;
    EXPECT_NE(run.errors.find("there is no GL context"), std::string::npos) << run.errors;
}

TEST_F(SatchelProgramTest, TheLogFileIsWrittenInTheDataFolder) {
    ASSERT_EQ(Satchel("--headless --frames 2").status, 0);
    EXPECT_TRUE(fs::exists(folder / "data" / "satchel.log"));
    ASSERT_EQ(Satchel("--headless --frames 2").status, 0);
    EXPECT_TRUE(fs::exists(folder / "data" / "satchel.log.1"));
}

TEST_F(SatchelProgramTest, AnInputScriptClicksTakesScreenshotsAndQuits) {
    fs::path shot = folder / "scripted.png";
    std::ofstream(folder / "script.txt")
        << "wait 0.2\nclick StartButton\nframes 2\nscreenshot " << shot.string() << "\nquit\n";
    ProgramRun run = Satchel("--headless --input " + (folder / "script.txt").string());
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("开始远征"), std::string::npos) << run.errors;
    if (run.errors.find("rendering is off") == std::string::npos) {
        EXPECT_TRUE(fs::exists(shot));
    }
}

TEST_F(SatchelProgramTest, FailuresExitNonZeroWithOneLine) {
    std::ofstream(folder / "bad-script.txt") << "wait 1\njump\n";
    const std::string bad[] = {
        "--headless --input " + (folder / "bad-script.txt").string(),
        "--headless --frames 1 --scene NoSuchScene",
        "--headless --frames 1 --screenshot " + (folder / "missing" / "x.png").string(),
        "--play-story " + (folder / "missing.json").string(),
    };
    for (const std::string& arguments : bad) {
        ProgramRun run = Satchel(arguments);
        EXPECT_NE(run.status, 0) << arguments;
        EXPECT_EQ(LinesBesidesTheLog(run.errors), 1) << arguments << "\n" << run.errors;
    }
}

TEST_F(SatchelProgramTest, BrokenContentStopsTheGameBeforeItStartsAndNamesTheFile) {
    fs::path assets = folder / "assets";
    fs::create_directories(assets);
    std::ofstream(assets / "items.json") << "{ \"items\": [ { \"itemName\": ";
    ProgramRun run = Satchel("--headless --frames 1", "SATCHEL_ASSETS_DIR=" + assets.string());
    EXPECT_EQ(run.status, 1);
    // The file named is the one read, in the folder the variable points at.
    EXPECT_NE(run.errors.find((assets / "items.json").string() + ": malformed JSON"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.errors.find("新场景"), std::string::npos) << "a scene was loaded:\n"
                                                            << run.errors;
}

}  // namespace
}  // namespace satchel
