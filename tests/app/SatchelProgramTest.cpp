// The satchel program run as a player would run it: exit status, error lines, screenshots.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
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
    // Keeps -1 unless the run ended by a normal exit.
    int status = -1;
    std::string errors;  // standard error
};

class SatchelProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders. Whatever an earlier process with the same id left behind is removed first.
        folder = fs::temp_directory_path() / ("satchel-program-test-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the program through the shell and waits for it to end. The environment text goes in
    // front of the command, so it can be a variable setting or a wrapper command. Runs within one
    // test share the data folder, which lets a test look at what a second start does. The shell
    // splits the command at spaces, so a path passed in must not contain any.
    ProgramRun Satchel(const std::string& arguments, const std::string& environment = "") const {
        fs::path errors = folder / "stderr.txt";
        std::string command = environment + " " + SATCHEL_PROGRAM + " --data-dir " +
                              (folder / "data").string() + " " + arguments + " 2>" +
                              errors.string();
        ProgramRun run;
        int raw = std::system(command.c_str());
        // system() returns a wait status, from which the exit code has to be unpacked.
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
            // "W no window" is a log line, but "Wrong option" is not, as its second character is
            // no space. The length is tested first because a line may be empty; an empty line
            // counts as one besides the log.
            bool logged = line.size() >= 2 && line[1] == ' ' &&
                          std::string("IWE").find(line[0]) != std::string::npos;
            count += !logged;
        }
        return count;
    }

    fs::path folder;
};

TEST_F(SatchelProgramTest, EveryScenePaintsARealPictureHeadless) {
    for (const char* scene : {"TrueMainMenu", "BaseHomeAndWorldMap", "DayPastScene",
                              "Demonstration", "Expedition01", "Expedition02", "Expedition03"}) {
        fs::path picture = folder / (std::string(scene) + ".png");
        ProgramRun run = Satchel(std::string("--headless --frames 30 --scene ") + scene +
                                 " --screenshot " + picture.string());
        // Looked for before the status and the picture, so that a machine without GL skips the
        // test instead of failing it on a missing file.
        if (run.errors.find("there is no GL context") != std::string::npos)
            GTEST_SKIP() << "no GL context can be created here";
        ASSERT_EQ(run.status, 0) << scene << "\n" << run.errors;
        std::string error;
        auto frame = PixelBuffer::LoadPng(picture.string(), error);
        ASSERT_TRUE(frame) << error;
        EXPECT_EQ(frame->width(), 1280);
        EXPECT_EQ(frame->height(), 720);
        std::set<std::uint32_t> colours;
        // Every fourth pixel each way gives 320 × 180 = 57,600 samples, enough to count colours
        // without reading the whole picture.
        for (int y = 0; y < frame->height(); y += 4) {
            for (int x = 0; x < frame->width(); x += 4) {
                Rgba8 p = frame->At(x, y);
                // Packs red, green and blue into one number, so (255, 128, 0) becomes 0xFF8000;
                // alpha is left out.
                colours.insert(p.r << 16 | p.g << 8 | p.b);
            }
        }
        EXPECT_GT(colours.size(), 50u) << scene << ": the picture is nearly one flat colour";
    }
}

TEST_F(SatchelProgramTest, TheViewFillsScreensOfEveryShapeWithTheHudAtTheEdges) {
    struct Shape {
        int width, height;
    };
    // The shapes are 16:9, 20:9 and 4:3, so one is wider and one narrower than the default frame.
    for (Shape shape : {Shape{1280, 720}, Shape{2400, 1080}, Shape{1024, 768}}) {
        std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        fs::path picture = folder / (size + ".png");
        ProgramRun run = Satchel("--headless --frames 20 --scene Expedition01 --size " + size +
                                 " --screenshot " + picture.string());
        if (run.errors.find("there is no GL context") != std::string::npos)
            GTEST_SKIP() << "no GL context can be created here";
        ASSERT_EQ(run.status, 0) << size << "\n" << run.errors;
        std::string error;
        auto frame = PixelBuffer::LoadPng(picture.string(), error);
        ASSERT_TRUE(frame) << error;
        ASSERT_EQ(frame->width(), shape.width);
        ASSERT_EQ(frame->height(), shape.height);

        // The pixel under a point of the screen, in units: 1080 high, origin bottom-left.
        float pixelsPerUnit = shape.height / 1080.0f;
        // The height is fixed at 1080 units, so the width follows the shape: 1920 units at 1280 ×
        // 720, 2400 at 2400 × 1080 and 1440 at 1024 × 768.
        float widthInUnits = shape.width / pixelsPerUnit;
        auto at = [&](float x, float y) {
            // Rows of the picture count from the top, so y is turned over: at 720 high, y = 100 is
            // 66 pixels up and falls in row 719 - 66 = 653.
            return frame->At(static_cast<int>(x * pixelsPerUnit),
                             shape.height - 1 - static_cast<int>(y * pixelsPerUnit));
        };
        // Red must lead both other channels by more than 50, so white and grey do not pass however
        // bright they are.
        auto reddish = [](Rgba8 p) { return p.r > p.g + 50 && p.r > p.b + 50; };
        // Measured from the right edge, so the point moves with the shape: x = 1845 at 1280 × 720
        // and 1365 at 1024 × 768. The health bar is measured from the left.
        EXPECT_TRUE(reddish(at(widthInUnits - 75, 100))) << size << ": no fire button at the right";
        EXPECT_TRUE(reddish(at(55, 1020))) << size << ": no health bar at the top-left";
        // No black bars: the maze reaches both side edges.
        int lit = 0;
        for (int y = 0; y < shape.height; y += 8) {
            for (int x : {1, shape.width - 2}) {
                Rgba8 p = frame->At(x, y);
                lit += p.r + p.g + p.b > 30;
            }
        }
        // At 720 high, 90 rows are sampled on two sides and more than 90 samples must be lit. One
        // side that is wholly black leaves at most 90, so both sides need some light.
        EXPECT_GT(lit, shape.height / 8) << size << ": the sides of the picture are black";
    }
}

TEST_F(SatchelProgramTest, HeadlessFramesAreMultisampledOnlyWhenAPictureIsAskedFor) {
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before a run reads it.
    std::ofstream(folder / "shoot.txt")
        << "frames 2\nscreenshot " << (folder / "s.png").string() << "\nquit\n";
    struct Case {
        std::string arguments;
        const char* line;
    };
    // The first run asks for no picture, the second asks by an option, and the third asks inside
    // its script.
    const Case cases[] = {
        {"--headless --frames 2", "frames are drawn without multisampling"},
        {"--headless --frames 2 --screenshot " + (folder / "p.png").string(),
         "frames are drawn with 4× multisampling"},
        {"--headless --input " + (folder / "shoot.txt").string(),
         "frames are drawn with 4× multisampling"},
    };
    for (const Case& c : cases) {
        ProgramRun run = Satchel(c.arguments);
        // The first run takes no screenshot, so the skip goes by the message about rendering and
        // not by one about a picture.
        if (run.errors.find("rendering is off") != std::string::npos)
            GTEST_SKIP() << "no GL context can be created here";
        ASSERT_EQ(run.status, 0) << c.arguments << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.line), std::string::npos) << c.arguments << "\n" << run.errors;
    }
}

TEST_F(SatchelProgramTest, WithoutGraphicsTheGameRunsAndSaysItCannotTakeTheScreenshot) {
    fs::path picture = folder / "out.png";
    // An unknown video driver leaves SDL, and so GL, unavailable.
    ProgramRun run = Satchel("--headless --frames 10 --screenshot " + picture.string(),
                             "SDL_VIDEODRIVER=nosuchdriver");
    // Missing graphics leave the status at 0, unlike a screenshot path that cannot be written,
    // which the test of failures expects to be non-zero.
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_EQ(LinesBesidesTheLog(run.errors), 1) << run.errors;
    EXPECT_NE(run.errors.find("there is no GL context"), std::string::npos) << run.errors;
}

TEST_F(SatchelProgramTest, WithoutADisplayAWindowedRunSaysInOneWarningThatItKeepsTheWindowsPace) {
    // Without --headless the run wants a window, which the unknown driver cannot give; it must
    // still finish its three frames with status 0.
    ProgramRun run = Satchel("--frames 3", "SDL_VIDEODRIVER=nosuchdriver");
    EXPECT_EQ(run.status, 0) << run.errors;
    std::istringstream lines(run.errors);
    int warnings = 0;
    for (std::string line; std::getline(lines, line);) warnings += line.starts_with("W ");
    EXPECT_EQ(warnings, 1) << run.errors;
    EXPECT_NE(run.errors.find("W no window ("), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("at a window's pace"), std::string::npos) << run.errors;
}

TEST_F(SatchelProgramTest, TheLogFileIsWrittenInTheDataFolder) {
    ASSERT_EQ(Satchel("--headless --frames 2").status, 0);
    EXPECT_TRUE(fs::exists(folder / "data" / "satchel.log"));
    // The folder starts out empty, so it takes a second start to find a previous log and set it
    // aside.
    ASSERT_EQ(Satchel("--headless --frames 2").status, 0);
    EXPECT_TRUE(fs::exists(folder / "data" / "satchel.log.1"));
}

TEST_F(SatchelProgramTest, AnInputScriptClicksTakesScreenshotsAndQuits) {
    fs::path shot = folder / "scripted.png";
    std::ofstream(folder / "script.txt")
        << "wait 0.2\nclick NewGameButton\nframes 2\nscreenshot " << shot.string() << "\nquit\n";
    ProgramRun run = Satchel("--headless --input " + (folder / "script.txt").string());
    ASSERT_EQ(run.status, 0) << run.errors;
    // The log names the scene being entered, which shows that the click reached the button.
    EXPECT_NE(run.errors.find("进入 NewManTeach"), std::string::npos) << run.errors;
    // Without rendering, the click and the quit are still checked, and just the picture is left
    // out.
    if (run.errors.find("rendering is off") == std::string::npos) {
        EXPECT_TRUE(fs::exists(shot));
    }
}

TEST_F(SatchelProgramTest, TheMenusQuitButtonEndsTheProgramCleanly) {
    // Without the button the script would wait far longer than the test allows.
    std::ofstream(folder / "quit.txt") << "wait 0.2\nclick QuitButton\nwait 600\n";
    ProgramRun run = Satchel("--headless --input " + (folder / "quit.txt").string());
    EXPECT_EQ(run.status, 0) << run.errors;
    // Tells an end that came from the button apart from any other exit with status 0.
    EXPECT_NE(run.errors.find("quit requested by the game"), std::string::npos) << run.errors;
}

TEST_F(SatchelProgramTest, FailuresExitNonZeroWithOneLine) {
    std::ofstream(folder / "bad-script.txt") << "wait 1\njump\n";
    std::ofstream(folder / "unwritable-shot.txt")
        << "frames 2\nscreenshot " << (folder / "missing" / "shot.png").string() << "\nquit\n";
    // The folder named "missing" is not created, so nothing in it can be opened, whether to read a
    // story or to write a picture. The other runs fail on an unknown script command, a folder
    // given as the script and an unknown scene.
    const std::string bad[] = {
        "--headless --input " + (folder / "bad-script.txt").string(),
        "--headless --input " + folder.string(),
        "--headless --input " + (folder / "unwritable-shot.txt").string(),
        "--headless --frames 1 --scene NoSuchScene",
        "--headless --frames 1 --screenshot " + (folder / "missing" / "x.png").string(),
        "--play-story " + (folder / "missing.json").string(),
    };
    for (const std::string& arguments : bad) {
        ProgramRun run = Satchel(arguments);
        EXPECT_NE(run.status, 0) << arguments;
        // Log lines are not counted, so a run may log its start as usual and still has to give its
        // error in one line.
        EXPECT_EQ(LinesBesidesTheLog(run.errors), 1) << arguments << "\n" << run.errors;
    }
}

TEST_F(SatchelProgramTest, APreviousLogThatCannotBeKeptIsReportedAndAddedTo) {
    // A folder that is not empty stands where the old log should go. A file cannot be renamed over
    // it, and a plain remove cannot clear it away.
    fs::create_directories(folder / "data" / "satchel.log.1" / "in-the-way");
    std::ofstream(folder / "data" / "satchel.log") << "I the previous run\n";
    ProgramRun run = Satchel("--headless --frames 1");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("W cannot keep the previous log as"), std::string::npos)
        << run.errors;
    std::ifstream log(folder / "data" / "satchel.log");
    std::string first;
    // Had the new run emptied the file, its own text would stand first.
    std::getline(log, first);
    EXPECT_EQ(first, "I the previous run");
}

TEST_F(SatchelProgramTest, AReadOnlyDataFolderIsReportedAtStart) {
    fs::create_directories(folder / "data");
    // Leaves reading and entering to the owner and to others, but writing to nobody. When the test
    // runs as root, the game's changed user comes under the rights for others.
    fs::permissions(folder / "data", fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    // Root writes anywhere; run as nobody to see the folder as a player would.
    std::string asPlayer =
        getuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    ProgramRun run = Satchel("--headless --frames 1", asPlayer);
    // Writing is allowed again before the checks, so that TearDown can delete whatever the folder
    // holds.
    fs::permissions(folder / "data", fs::perms::owner_all);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(LinesBesidesTheLog(run.errors), 1) << run.errors;
    EXPECT_NE(run.errors.find("cannot write in the data folder"), std::string::npos) << run.errors;
}

// A satchel running in the background on the test's data folder.
class BackgroundSatchel {
public:
    // Returns in the parent as soon as the child is forked, so a test has to call WaitUntilRunning
    // before it relies on the game.
    BackgroundSatchel(const fs::path& dataFolder) : log(dataFolder / "satchel.log") {
        pid = fork();
        if (pid == 0) {
            // Keeps the game's error output from mixing with the test's own.
            freopen("/dev/null", "w", stderr);
            execl(SATCHEL_PROGRAM, SATCHEL_PROGRAM, "--data-dir", dataFolder.c_str(), "--headless",
                  "--frames", "1000000", static_cast<char*>(nullptr));
            // Reached when the program could not be started. _exit ends the child without running
            // exit handlers or flushing buffers copied from the test process.
            _exit(127);
        }
    }
    ~BackgroundSatchel() {
        // Ends a game that a failed check left running, and collects it so that no zombie remains.
        // Nothing is done if the fork failed or StopWith has already collected the child, as the
        // id is then -1.
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    // Waits until the game has opened its log and runs frames.
    bool WaitUntilRunning() const {
        // 400 tries 25 ms apart allow about ten seconds for the start.
        for (int tries = 0; tries < 400; ++tries) {
            if (LogText().find("rendering") != std::string::npos) return true;
            usleep(25'000);
        }
        return false;
    }
    // Sends the signal and waits (at most a few seconds) for the exit status; -1 if it ran on
    // or did not exit normally.
    int StopWith(int signal) {
        // The child must still be held here: after a successful stop the id is -1, which kill()
        // takes as every process it may signal.
        kill(pid, signal);
        for (int tries = 0; tries < 200; ++tries) {
            int raw = 0;
            // With WNOHANG the call returns 0 while the game still runs, and the child's id once
            // it has ended.
            if (waitpid(pid, &raw, WNOHANG) == pid) {
                // The system may give a collected id to another process, so it is forgotten at
                // once and the destructor sends no signal to it.
                pid = -1;
                return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            }
            usleep(25'000);
        }
        return -1;
    }
    // Reads the whole file anew on each call. Before the game has created its log the text is
    // empty, which the waiting loop takes as not running yet.
    std::string LogText() const {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path log;
    pid_t pid = -1;
};

TEST_F(SatchelProgramTest, TerminationSignalsEndAHeadlessRunCleanly) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // Each signal has its own data folder, so the wait cannot be satisfied by text that the
        // previous round left in its log.
        BackgroundSatchel game(folder / ("data-" + std::to_string(signal)));
        ASSERT_TRUE(game.WaitUntilRunning()) << game.LogText();
        // The expected status is 143 for SIGTERM and 130 for SIGINT. A game that the signal killed
        // outright would give -1, so it has to catch the signal and exit by itself.
        EXPECT_EQ(game.StopWith(signal), 128 + signal);
        EXPECT_NE(game.LogText().find("I stopped by signal " + std::to_string(signal)),
                  std::string::npos)
            << game.LogText();
    }
}

TEST_F(SatchelProgramTest, ASecondGameOnOneDataFolderSaysSoAndLeavesTheFirstAlone) {
    BackgroundSatchel first(folder / "data");
    // The first game must hold the folder before the second starts, or the second might be the one
    // to get it.
    ASSERT_TRUE(first.WaitUntilRunning()) << first.LogText();
    ProgramRun second = Satchel("--headless --frames 1");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(LinesBesidesTheLog(second.errors), 1) << second.errors;
    EXPECT_NE(second.errors.find("in use by another satchel"), std::string::npos) << second.errors;
    // This file would exist if the second game had set the first one's log aside before it gave
    // up.
    EXPECT_FALSE(fs::exists(folder / "data" / "satchel.log.1"));
    // The first game still runs and answers its signal, so the second start did not disturb it.
    EXPECT_EQ(first.StopWith(SIGTERM), 128 + SIGTERM);
}

TEST_F(SatchelProgramTest, BrokenContentStopsTheGameBeforeItStartsAndNamesTheFile) {
    fs::path assets = folder / "assets";
    fs::create_directories(assets);
    // The text breaks off after a key, so it cannot be read as JSON.
    std::ofstream(assets / "items.json") << "{ \"items\": [ { \"itemName\": ";
    ProgramRun run = Satchel("--headless --frames 1", "SATCHEL_ASSETS_DIR=" + assets.string());
    EXPECT_EQ(run.status, 1);
    // The file named is the one read, in the folder the variable points at.
    EXPECT_NE(run.errors.find((assets / "items.json").string() + ": malformed JSON"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.errors.find("新场景"), std::string::npos) << "a scene was loaded:\n"
                                                            << run.errors;
    // The display opens while the content loads, but a start that stops says nothing of it.
    EXPECT_EQ(run.errors.find("rendering with"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace satchel
