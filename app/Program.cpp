#include "app/Program.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <iostream>
#include <vector>

#include "app/AssetsFolder.h"
#include "app/AutoplayBot.h"
#include "app/GameLoop.h"
#include "app/QuitSignal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PendingWrite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/story/TerminalStoryPlayer.h"
#include "engine/text/FontSet.h"
#include "engine/ui/CanvasFonts.h"
#include "engine/ui/ScriptedUi.h"
#include "scenes/Scenes.h"
#include "src/content/ContentCheck.h"
#include "src/content/GameContent.h"

namespace satchel {

Program::Program(Options options) : options_(std::move(options)), assets_(AssetsFolder::Locate()) {}

Program::~Program() = default;

int Program::Run() {
    if (!options_.playStory.empty())
        return story::PlayStoryInTerminal(options_.playStory, std::cin, std::cout, std::cerr);
    // Scenes are known before the content, whose destinations must each name one.
    RegisterScenes();
    if (options_.checkData)
        return ContentCheck::Run(assets_, std::cout, &SceneManager::IsRegistered) ? 0 : 1;
    Log::SetCaptureEnabled(false);
    QuitSignal::Install();
    if (!OpenDataFolder() || !LoadInputScript()) return 1;
    // Opening the display is the slowest step of a start; the content and the fonts are read
    // meanwhile on threads of their own (they touch neither GL nor the world). Nothing is
    // logged before all three are done, so the log reads as if one came after the other.
    auto problems = std::async(std::launch::async, [this] { return LoadContent(); });
    auto fonts = std::async(std::launch::async, [] {
        return text::FontSet::Discover(text::FontRequest::FromEnvironment());
    });
    OpenDisplay();
    if (!ReportContent(problems.get())) {
        RenderSystem::Get().Close();
        return 1;
    }
    if (options_.seed) Random::InitState(*options_.seed);
    UseFonts(fonts.get());
    SpriteLibrary::Get().SetFolder(assets_);
    ReportDisplay();
    if (!LoadFirstScene()) return 1;
    GameLoop loop(options_);
    PlayInputScript(loop);
    StartAutoplay(loop);
    int status = loop.Run();
    if (!loop.failure().empty()) Report(loop.failure());
    if (options_.autoplay) status = AutoplayStatus(status);
    if (status == 0 && !options_.screenshot.empty() && !WriteScreenshot()) status = 1;
    RenderSystem::Get().Close();
    return status;
}

bool Program::OpenDataFolder() {
    std::optional<std::filesystem::path> option;
    if (!options_.dataDir.empty()) option = options_.dataDir;
    auto folder = DataFolder::Open(option);
    if (!folder.Ok()) {
        Report(folder.Error());
        return false;
    }
    // Taken before the log is touched: a second game must not rename the first one's live log.
    Result<FolderLock> lock = FolderLock::Acquire(folder.Value().Root());
    if (!lock.Ok()) {
        Report(lock.Error());
        return false;
    }
    lock_ = std::move(lock).Value();
    PendingWrite::RemoveLeftovers(folder.Value().Root());
    DataFolder::Install(std::move(folder).Value());
    Log::OpenFile(DataFolder::Current().PathOf("satchel.log").string());
    return true;
}

void Program::UseFonts(text::FontSet fonts) {
    fonts_ = std::make_unique<text::FontSet>(std::move(fonts));
    if (!fonts_->Error().empty()) Log::Error(fonts_->Error());
    CanvasFonts::Use(*fonts_);
}

std::vector<std::string> Program::LoadContent() const {
    std::vector<std::string> problems;
    GameContent::Load(assets_, problems, &SceneManager::IsRegistered);
    return problems;
}

bool Program::ReportContent(const std::vector<std::string>& problems) {
    // Playing with broken content would only hide the fault; name every problem instead.
    for (const auto& problem : problems) Report(problem);
    return problems.empty();
}

void Program::OpenDisplay() {
    DisplaySettings settings;
    settings.kind = options_.headless ? DisplayKind::Offscreen : DisplayKind::Window;
    settings.width = options_.width;
    settings.height = options_.height;
    Screen::SetPixelSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
    RenderSystem& renderer = RenderSystem::Get();
    // Frames no one looks at are drawn without multisampling; it would only cost time.
    auto samples = [this](DisplayKind kind) {
        return kind == DisplayKind::Window || TakesScreenshots() ? 4 : 0;
    };
    if (!renderer.Open(settings, displayError_, samples(settings.kind)) &&
        settings.kind == DisplayKind::Window) {
        noWindow_ = "no window (" + displayError_ + "): ";
        settings.kind = DisplayKind::Offscreen;
        displayError_.clear();
        renderer.Open(settings, displayError_, samples(settings.kind));
    }
}

// One line says what the run got instead of a window; it is paced like one all the same.
void Program::ReportDisplay() const {
    RenderSystem& renderer = RenderSystem::Get();
    if (!renderer.hasGraphics()) {
        Log::Warning(noWindow_ + "rendering is off, the game runs without pictures" +
                     (noWindow_.empty() ? "" : " at a window's pace") + ": " + displayError_);
    } else if (!noWindow_.empty()) {
        Log::Warning(noWindow_ + "drawing offscreen with " + renderer.display()->Describe() +
                     " at a window's pace");
    } else {
        Log::Info("rendering with " + renderer.display()->Describe());
    }
    if (renderer.hasGraphics()) {
        int samples = renderer.samples();
        Log::Info(samples > 0
                      ? "frames are drawn with " + std::to_string(samples) + "× multisampling"
                      : std::string("frames are drawn without multisampling"));
    }
}

bool Program::TakesScreenshots() const {
    if (!options_.screenshot.empty()) return true;
    if (!script_) return false;
    const auto& commands = script_->commands();
    return std::any_of(commands.begin(), commands.end(), [](const InputCommand& command) {
        return command.kind == InputCommand::Kind::Screenshot;
    });
}

bool Program::LoadFirstScene() {
    std::string first = options_.scene.empty() ? FirstSceneName() : options_.scene;
    if (!SceneManager::IsRegistered(first)) {
        Report("unknown scene " + first);
        return false;
    }
    SceneManager::LoadSceneNow(first);
    return true;
}

void Program::StartAutoplay(GameLoop& loop) {
    if (!options_.autoplay) return;
    auto* bot = GameObject::Create("AutoplayBot")->AddComponent<AutoplayBot>();
    DontDestroyOnLoad(bot->gameObject());
    bot->daysToPlay = options_.days;
    bot->careless = options_.careless;
    bot->out = &std::cout;
    bot->finished = [this, &loop](int status, const std::string& why) {
        autoplayFailure_ = why;
        autoplayDone_ = true;
        loop.RequestQuit(status);
    };
}

// A run that ended any other way than the bot's own (the window closed, --frames) did not
// finish; nor did one whose log holds an error line, however well the bot thought it went.
int Program::AutoplayStatus(int status) {
    if (!autoplayDone_) {
        Report("autoplay: the run stopped before the bot finished");
        return status == 0 ? 1 : status;
    }
    if (status != 0) {
        Report("autoplay: " + autoplayFailure_);
        return status;
    }
    std::ifstream log(DataFolder::Current().PathOf("satchel.log"));
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("E ", 0) == 0) {
            Report("autoplay: the log has an error line: " + line.substr(2));
            return 1;
        }
    }
    return 0;
}

bool Program::LoadInputScript() {
    if (options_.input.empty()) return true;
    Result<InputScript> script = InputScript::Load(options_.input);
    if (!script.Ok()) {
        Report(script.Error());
        return false;
    }
    script_ = std::move(script).Value();
    return true;
}

void Program::PlayInputScript(GameLoop& loop) {
    if (!script_) return;
    InputScriptCallbacks callbacks;
    ScriptedUi::Install(callbacks);
    callbacks.screenshot = [&loop](const std::string& file) {
        loop.ScreenshotAfterThisFrame(file);
    };
    callbacks.quit = [&loop](int status) { loop.RequestQuit(status); };
    Input::PlayScript(std::move(*script_), std::move(callbacks));
}

bool Program::WriteScreenshot() {
    std::string error;
    if (RenderSystem::Get().SaveScreenshot(options_.screenshot, error)) return true;
    Report(error);
    // Running without GL is allowed; the picture simply cannot exist.
    return !RenderSystem::Get().hasGraphics();
}

void Program::Report(const std::string& message) {
    std::cerr << "satchel: " << message << '\n';
}

}  // namespace satchel
