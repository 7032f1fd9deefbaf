/*
 * Drives the pause menu by freezing and restoring Time::timeScale. Open remembers the scale, sets
 * it to 0 and puts the panel on the PanelStack with HideAndRestoreTime as its close action, so
 * Resume, Escape and BackToMainMenu end in the same method. Without a stack the panel is shown and
 * hidden directly. While paused_ is true, scaleBeforePause_ holds a scale still to be given back.
 */
#include "src/game/PauseMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/game/PanelStack.h"
#include "src/game/SaveManager.h"
#include "src/game/SceneJUMP.h"

namespace satchel {

namespace {

constexpr const char* kSaveHereNote = "在基地可以随时保存。";
constexpr const char* kAutoSaveNote = "远征途中已在进入地图时自动保存。";

}  // namespace

void PauseMenu::Start() {
    auto wire = [this](const Ref<Button>& button, void (PauseMenu::*action)()) {
        if (button) button->onClick.Subscribe(*this, [this, action] { (this->*action)(); });
    };
    wire(pauseButton, &PauseMenu::Open);
    wire(resumeButton, &PauseMenu::Resume);
    wire(saveButton, &PauseMenu::SaveNow);
    wire(mainMenuButton, &PauseMenu::BackToMainMenu);
    wire(quitButton, &PauseMenu::Quit);
}

void PauseMenu::OnDestroy() {
    // The time scale is global and outlives this object, so a menu destroyed while open would
    // leave the game frozen.
    if (paused_) Time::timeScale = scaleBeforePause_;
}

bool PauseMenu::PauseAllowedHere() const {
    const std::string& scene = SceneManager::GetActiveScene().name;
    return std::find(scenesWithoutPause.begin(), scenesWithoutPause.end(), scene) ==
           scenesWithoutPause.end();
}

bool PauseMenu::SavingAllowedHere() const {
    // SaveNow dereferences the Instance on the strength of this check.
    return SceneManager::GetActiveScene().name == baseSceneName && SaveManager::Instance;
}

bool PauseMenu::IsOpen() const {
    return menuPanel && menuPanel->activeSelf();
}

void PauseMenu::Tell(const char* words) {
    Log::Info(std::string("[PauseMenu] ") + words);
    if (note) note->SetText(words);
}

void PauseMenu::Open() {
    // The IsOpen test also keeps a second call from storing 0 as the scale to return to.
    if (!menuPanel || IsOpen() || !PauseAllowedHere()) return;
    scaleBeforePause_ = Time::timeScale;
    Time::timeScale = 0.0f;
    paused_ = true;
    const bool canSave = SavingAllowedHere();
    if (saveButton) saveButton->interactable = canSave;
    Log::Info("[PauseMenu] 游戏已暂停。");
    Tell(canSave ? kSaveHereNote : kAutoSaveNote);
    if (panels) {
        panels->Open(*menuPanel, [this] { HideAndRestoreTime(); });
    } else {
        menuPanel->SetActive(true);
    }
}

void PauseMenu::HideAndRestoreTime() {
    if (menuPanel) menuPanel->SetActive(false);
    // This can run twice in a row, as in BackToMainMenu; the flag lets only the first call touch
    // the time scale.
    if (!paused_) return;
    Time::timeScale = scaleBeforePause_;
    paused_ = false;
    Log::Info("[PauseMenu] 继续游戏。");
}

void PauseMenu::Resume() {
    if (!IsOpen()) return;
    if (panels && panels->IsOpen(*menuPanel)) {
        panels->Close(*menuPanel);
    } else {
        HideAndRestoreTime();
    }
}

void PauseMenu::OnEscape() {
    // A closed panel uses up the key press: with a chest open, the first Escape closes it and the
    // second opens the menu.
    if (panels && panels->CloseTopmost()) return;
    Open();
}

void PauseMenu::SaveNow() {
    if (!SavingAllowedHere()) {
        Tell(kAutoSaveNote);
        return;
    }
    SaveManager::Instance->SaveGame();
    Tell("游戏已保存。");
}

void PauseMenu::BackToMainMenu() {
    // Each panel closes its own way first: the safe box saves its page, a chest keeps what
    // its window shows. The menu itself is on the stack and gives game time back.
    if (panels) {
        while (panels->CloseTopmost()) {
        }
    }
    // Still needed when there is no stack or the menu was not on it.
    HideAndRestoreTime();
    Log::Info("[PauseMenu] 返回主菜单。");
    SceneManager::LoadScene(SceneJUMP::MainMenuSceneName);
}

void PauseMenu::Quit() {
    Log::Info("[PauseMenu] 退出游戏。");
    Application::Quit();
}

}  // namespace satchel
