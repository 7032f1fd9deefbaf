/*
 * Pins how one escape key serves both the panel stack and the pause menu. OnEscape() closes the
 * newest stacked panel if there is one, and otherwise opens or closes the menu, which holds the
 * global time scale at zero while open.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "src/game/PanelStack.h"
#include "src/game/PauseMenu.h"
#include "src/game/StackedPanel.h"

namespace satchel {
namespace {

class PauseMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        GameObject* canvas = GameObject::Create("Canvas");
        stack = canvas->AddComponent<PanelStack>();
        menu = canvas->AddComponent<PauseMenu>();
        menu->panels = stack;
        menu->menuPanel = GameObject::Create("PauseMenu");
        menu->menuPanel->SetActive(false);
        runner.Step();
    }

    HeadlessRunner runner;
    PanelStack* stack = nullptr;
    PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, TheTimeScaleBeforeThePauseComesBack) {
    // A value other than 1 tells restoring the earlier scale apart from resetting it to normal.
    Time::timeScale = 0.5f;
    menu->OnEscape();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(Time::timeScale, 0.0f);
    menu->OnEscape();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Time::timeScale, 0.5f);
}

TEST_F(PauseMenuTest, AShownPanelJoinsTheStackAndEscapeRunsItsOwnClose) {
    GameObject* dialog = GameObject::Create("Dialog");
    dialog->SetActive(false);
    int cancelled = 0;
    // The stack is assigned while the dialog is still hidden, because becoming visible is what
    // puts it on the stack.
    StackedPanel::Attach(*dialog, [&] {
        ++cancelled;
        dialog->SetActive(false);
    })->panels = stack;
    dialog->SetActive(true);
    runner.Step();
    // One press does one thing: this one cancels the dialog, and only the next opens the menu.
    menu->OnEscape();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Time::timeScale, 1.0f);
    menu->OnEscape();
    EXPECT_TRUE(menu->IsOpen());
}

TEST_F(PauseMenuTest, ItDoesNotOpenInTheScenesThatHaveNoPause) {
    menu->scenesWithoutPause = {SceneManager::GetActiveScene().name};
    menu->OnEscape();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(PauseMenuTest, DestroyedWhilePausedItGivesTheTimeBack) {
    menu->Open();
    // The time scale is global, so the game would stay frozen if it outlived the menu at zero.
    DestroyImmediate(menu->gameObject());
    EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace satchel
