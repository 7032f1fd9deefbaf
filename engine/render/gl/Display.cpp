/*
 * Opens the SDL surface frames are shown on and makes a GL context current for it. Open runs in a
 * fixed order: video driver, GL library, context attributes, window, context, vsync; each step
 * relies on the ones before it, and a failed one sets the error and returns null. An offscreen
 * display still owns a hidden window, because SDL ties a context to one, but its sizes come from
 * the settings and swapping does nothing.
 */
#include "engine/render/gl/Display.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace satchel {

namespace {

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either exists.
void AskForCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own framebuffer, so the window needs no depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Uint32 WindowFlags(DisplayKind kind) {
    Uint32 flags = SDL_WINDOW_OPENGL;
    // With high DPI allowed, the drawable can have more pixels than the window has points, which
    // is why the two size queries differ.
    if (kind == DisplayKind::Window) return flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return flags | SDL_WINDOW_HIDDEN;
}

// SDL keeps just the latest error text, so call this right after the failing call, before other
// SDL calls can replace it.
std::string Failure(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// On the Linux desktop a window needs an X or Wayland server; without one SDL would probe
// every driver, complain on the console and end up offscreen anyway.
bool DisplayServerMissing() {
#if defined(__linux__) && !defined(__ANDROID__)
    // A variable set to an empty string counts as unset.
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return !set("DISPLAY") && !set("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

}  // namespace

std::unique_ptr<Display> Display::Open(const DisplaySettings& settings, std::string& error) {
    if (settings.kind == DisplayKind::Window && DisplayServerMissing()) {
        error = "no display server (DISPLAY and WAYLAND_DISPLAY are not set)";
        return nullptr;
    }
    // SDL picks its video driver during initialisation, so the hint has to come first.
    if (settings.kind == DisplayKind::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = Failure("cannot start SDL video");
        return nullptr;
    }
    // The GL driver stays loaded until the process ends (SDL's video with it): unloading it
    // leaves allocations of the driver's own behind, which the leak checker reports.
    static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!driverLoaded) {
        error = Failure("cannot load the OpenGL library");
        return nullptr;
    }
    AskForCoreContext();
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, WindowFlags(settings.kind));
    if (!window) {
        error = Failure("cannot open a window");
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The message is built before the window is destroyed, since that call could overwrite
        // SDL's error.
        error = Failure("cannot create an OpenGL 3.3 context");
        SDL_DestroyWindow(window);
        return nullptr;
    }
    Vec2 size{static_cast<float>(settings.width), static_cast<float>(settings.height)};
    // From here the Display owns window and context, and its destructor releases both.
    std::unique_ptr<Display> display(new Display(settings.kind, window, context, size));
    if (settings.kind == DisplayKind::Window) display->StartVsync();
    return display;
}

void Display::StartVsync() {
    // The swap interval applies to the current context, so this runs after the context is created.
    // On refusal the rate stays 0, meaning no vsync.
    if (SDL_GL_SetSwapInterval(1) != 0) return;
    SDL_DisplayMode mode;
    bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
                 mode.refresh_rate > 0;
    // SDL reports a refresh rate of 0 when it is unknown; 60 stands in, because 0 would read as
    // vsync being off.
    vsyncRate_ = known ? mode.refresh_rate : 60;
}

Display::Display(DisplayKind kind, SDL_Window* window, void* context, Vec2 offscreenSize)
    : kind_(kind), window_(window), context_(context), offscreenSize_(offscreenSize) {}

Display::~Display() {
    // The context goes before the window it was created for.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

Vec2 Display::pixelSize() const {
    if (kind_ == DisplayKind::Offscreen) return offscreenSize_;
    int width = 0;
    int height = 0;
    // On a screen with a scale of 2, a window of 1280 by 720 points gives 2560 by 1440 here.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Display::pointSize() const {
    if (kind_ == DisplayKind::Offscreen) return offscreenSize_;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Display::ToggleFullscreen() {
    if (kind_ != DisplayKind::Window) return;
    // The state is asked of SDL each time instead of being kept in a field, so it can't drift from
    // the real window.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::Swap() {
    if (kind_ == DisplayKind::Window) SDL_GL_SwapWindow(window_);
}

std::string Display::Describe() const {
    auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        // glGetString can return null, from which a std::string must not be built.
        return std::string(value ? value : "?");
    };
    return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER);
}

}  // namespace satchel
