/*
 * Drives the level loader, the scene rules and the close-button component in a headless engine, a
 * few simulated frames at a time. SetUp registers two scenes with empty builders and builds one
 * canvas that outlives scene loads, so the same objects can be checked before and after a switch.
 * A test asks for a scene, through the loader or straight from SceneManager, lets the runner
 * advance, then reads which objects are active.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/game/LevelLoader.h"
#include "src/game/SceneUIEnforcer.h"
#include "src/game/WhenInBaseShowCloseButton.h"

namespace satchel {
namespace {

/// A persistent canvas holding the backpack panel, its close button and the movement pad at
/// the paths the scene rules look for, plus a loading panel with its bar.
class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        SceneManager::Register("BaseHomeAndWorldMap", [] {});
        SceneManager::Register("MapA", [] {});
        Canvas* canvas = Canvas::Create("PlayerCanvaAllCollect");
        // The tests keep plain pointers into this tree across scene loads, so the root has to
        // survive them.
        DontDestroyOnLoad(canvas->gameObject());
        GameObject* package = Child("Package_my", canvas->gameObject());
        GameObject* noCamera = Child("NoCamera", package);
        backpack = Child("Down_PackageCanvasMenu", noCamera);
        pad = Child("Down_MoveButtonInterface", noCamera);
        closeButton = Child("ClosePackage", backpack);
        panel = Child("LoadingPanel", canvas->gameObject());
        bar = Child("Bar", panel)->AddComponent<Slider>();
        loader = canvas->gameObject()->AddComponent<LevelLoader>();
        loader->loadingPanel = panel;
        loader->slider = bar;
        enforcer = canvas->gameObject()->AddComponent<SceneUIEnforcer>();
        closer = canvas->gameObject()->AddComponent<WhenInBaseShowCloseButton>();
        runner.Step();
        // Drops whatever the first frame logged, so a later log check can match only what the test
        // itself caused.
        Log::ClearCapture();
    }
    static GameObject* Child(const char* name, GameObject* parent) {
        return GameObject::CreateWith<RectTransform>(name, parent->transform());
    }
    void Enter(const char* scene) {
        SceneManager::LoadScene(scene);
        runner.Step();
    }

    HeadlessRunner runner;
    GameObject* backpack = nullptr;
    GameObject* pad = nullptr;
    GameObject* closeButton = nullptr;
    GameObject* panel = nullptr;
    Slider* bar = nullptr;
    LevelLoader* loader = nullptr;
    SceneUIEnforcer* enforcer = nullptr;
    WhenInBaseShowCloseButton* closer = nullptr;
};

TEST_F(SceneFlowTest, AQuickLoadStillShowsThePanelForTheWholeMinimumTime) {
    // SetUp leaves the panel active when it creates it, so this shows that the components hid it
    // by the first frame.
    EXPECT_FALSE(panel->activeSelf());
    loader->LoadScene("MapA");
    runner.Step();
    EXPECT_TRUE(panel->activeSelf());
    // Stops just short of the minimum time: the bar is past 0.8 but MapA is not active yet. The
    // switch must then come within the next 0.5 seconds.
    runner.RunFor(1.4f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NE(SceneManager::GetActiveScene().name, "MapA");
    EXPECT_GT(bar->value(), 0.8f);
    ASSERT_TRUE(
        runner.RunUntil([] { return SceneManager::GetActiveScene().name == "MapA"; }, 0.5f));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(bar->value(), 0.0f);
}

TEST_F(SceneFlowTest, AnUnknownDestinationIsRefusedWithoutShowingThePanel) {
    loader->LoadScene("NoSuchMap");
    runner.Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(
        Log::Contains("[LevelLoader] 场景 'NoSuchMap' 不存在，取消加载。", LogLevel::Error));
}

TEST_F(SceneFlowTest, TheHomeBaseShowsTheBackpackAndMapsShowThePadATenthOfASecondLater) {
    Enter("BaseHomeAndWorldMap");
    EXPECT_TRUE(pad->activeSelf());  // not yet: the rules wait for the scene to settle
    // Longer than the tenth of a second the rules wait, so they have run by the checks below.
    runner.RunFor(0.15f);
    EXPECT_TRUE(backpack->activeSelf());
    EXPECT_FALSE(pad->activeSelf());
    EXPECT_FALSE(closeButton->activeSelf());

    Enter("MapA");
    runner.RunFor(0.15f);
    EXPECT_FALSE(backpack->activeSelf());
    EXPECT_TRUE(pad->activeSelf());
    EXPECT_FALSE(closeButton->activeSelf());  // left as it was
}

TEST_F(SceneFlowTest, TheCloseButtonComesBackOnlyInTheHomeBase) {
    // Hidden by hand, since the canvas starts with the button active. Each Enter runs one frame
    // without the 0.15-second wait used above, because the delayed rules hide this button in the
    // home base.
    closeButton->SetActive(false);
    Enter("MapA");
    closer->ForceUpdateUI2();
    EXPECT_FALSE(closeButton->activeSelf());
    Enter("BaseHomeAndWorldMap");
    closer->ForceUpdateUI2();
    EXPECT_TRUE(closeButton->activeSelf());
}

}  // namespace
}  // namespace satchel
