#pragma once
// The main menu's scene buttons: the tutorial, back to the menu, quit.

#include "engine/core/Component.h"

namespace satchel {

/// Loads the menu's scenes directly, without the loading screen, or ends the program.
class SceneJUMP : public Component {
public:
    /// The tutorial a new game starts in.
    static constexpr const char* TeachSceneName = "NewManTeach";
    /// The main menu.
    static constexpr const char* MainMenuSceneName = "TrueMainMenu";

    /// Starts the tutorial.
    void JUMPscene_TeachScene();
    /// Goes back to the main menu.
    void JUMPscene_Main();
    /// Ends the program.
    void QUITGame();
};

}  // namespace satchel
