#pragma once
// The pause menu: resume, save at the home base, back to the main menu, quit.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace satchel {

class Button;
class PanelStack;
class Text;

/// Stops game time while it is open and sits on the panel stack like any other panel, so
/// Escape closes it again. Saving by hand is offered only at the home base: on a map the
/// save written when the scene loaded stands, and a save taken mid-expedition would put
/// the player back at home with the map's loot on the next continue.
class PauseMenu : public Component {
public:
    /// The menu (a dimmed backdrop holding the panel); hidden while the game runs.
    Ref<GameObject> menuPanel;
    /// The interface's open panels; the menu opens on top of them.
    Ref<PanelStack> panels;
    /// The on-screen button that opens the menu (for phones).
    Ref<Button> pauseButton;
    Ref<Button> resumeButton;
    Ref<Button> saveButton;
    Ref<Button> mainMenuButton;
    Ref<Button> quitButton;
    /// One line under the buttons: whether saving is possible here, or that it was done.
    Ref<Text> note;
    /// The only scene where saving by hand is sound.
    std::string baseSceneName = "BaseHomeAndWorldMap";
    /// Scenes in which the menu does not open (the calendar plays with the interface hidden).
    std::vector<std::string> scenesWithoutPause;

    /// Opens the menu and stops game time; nothing when open already or not allowed here.
    void Open();
    /// Closes the menu and lets game time run again.
    void Resume();
    /// Saves through the save manager, at the home base only.
    void SaveNow();
    /// Closes every open panel (so each runs its own close) and loads the main menu.
    void BackToMainMenu();
    /// Ends the program.
    void Quit();
    /// True while the menu is shown.
    bool IsOpen() const;
    /// Escape: closes the topmost panel, or opens the menu when none is open.
    void OnEscape();

    void Start() override;
    void OnDestroy() override;

private:
    bool PauseAllowedHere() const;
    bool SavingAllowedHere() const;
    void Tell(const char* words);
    void HideAndRestoreTime();

    float scaleBeforePause_ = 1.0f;
    bool paused_ = false;
};

}  // namespace satchel
