#pragma once
// What the game may ask of the program that runs it.

namespace satchel {

/// The program's side of the game: a quit the game asks for (the menu's quit button) is
/// carried out by the program's loop after the frame, so the game ends as if the window closed.
class Application {
public:
    /// Asks the program to end after this frame.
    static void Quit();
    /// True once the game asked to quit (until the engine is reset).
    static bool IsQuitRequested();
};

}  // namespace satchel
