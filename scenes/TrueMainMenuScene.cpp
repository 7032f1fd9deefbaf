/*
 * Assembles the main menu scene from the run's managers, the driving scene as a backdrop and a
 * card of buttons. Button clicks go to two components on one logic object: `MainMenuController`
 * starts or continues a game, and `SceneJUMP` quits. The reset component comes last and can run
 * the manager builder again.
 */
#include "scenes/TrueMainMenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/DrivingScene.h"
#include "scenes/RunManagers.h"
#include "src/game/KeptRunReset.h"
#include "src/game/MainMenuController.h"
#include "src/game/SceneJUMP.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

using WidgetKit::At;

constexpr Color kCard = Color::FromBytes(12, 14, 22, 222);
constexpr Vec2 kButton{480, 104};
constexpr float kButtonWords = 44.0f;

// Stacks the buttons downwards from y 420, each step taking off one button height and the spacing:
// the second sits at 316 less one spacing, the third at 212 less two. The callbacks keep `Ref`s
// and test them, so a click after a component is gone does nothing.
void BuildButtons(Transform* card, MainMenuController& menu, SceneJUMP& jump) {
    Ref<MainMenuController> controller(&menu);
    Ref<SceneJUMP> scenes(&jump);
    float y = 420;
    WidgetKit::TextButton(
        "NewGameButton", card, At({120, y}, kButton), "新的旅程", UiTheme::primaryButton,
        [controller] {
            if (controller) controller->NewGame();
        },
        kButtonWords);
    y -= kButton.y + UiTheme::spacing;
    // The controller is given this button alone, since whether it can be used depends on there
    // being a save.
    menu.loadGameButton = WidgetKit::TextButton(
        "ContinueButton", card, At({120, y}, kButton), "继续游戏", UiTheme::panelButton,
        [controller] {
            if (controller) controller->LoadGame();
        },
        kButtonWords);
    y -= kButton.y + UiTheme::spacing;
    WidgetKit::TextButton(
        "QuitButton", card, At({120, y}, kButton), "退出", UiTheme::panelButton,
        [scenes] {
            if (scenes) scenes->QUITGame();
        },
        kButtonWords);
}

void BuildMenuCard() {
    Canvas* canvas = Canvas::Create("MainMenuCanvas");
    canvas->fitsSafeArea = true;
    // The logic object must exist before the buttons, whose callbacks refer to its components. It
    // is a sibling of the card, so the card holds visuals only.
    GameObject* logic = GameObject::Create("MainMenu", canvas->transform());
    auto* menu = logic->AddComponent<MainMenuController>();
    auto* jump = logic->AddComponent<SceneJUMP>();
    Transform* card =
        WidgetKit::Fill("Card", canvas->transform(), At({0, 0}, {760, 1080}), kCard)->transform();
    // The strip starts at 756 and is 4 wide, so it ends flush with the right edge of the 760 wide
    // card.
    WidgetKit::Fill("Accent", card, At({756, 0}, {4, 1080}), UiTheme::accent.WithAlpha(0.8f));
    WidgetKit::Label("Title", card, At({108, 700}, {620, 260}), "背包",
                     {200, UiTheme::accent, true});
    WidgetKit::Label("Subtitle", card, At({120, 620}, {600, 70}), "迷宫远征 · 三十天",
                     {52, UiTheme::words});
    BuildButtons(card, *menu, *jump);
    WidgetKit::Label("Keys", card, At({120, 60}, {600, 40}), "F11 全屏　·　F3 帧时间",
                     {UiTheme::minimumTextSize, UiTheme::quietWords});
}

}  // namespace

void BuildTrueMainMenuScene() {
    // The same function is handed to `KeptRunReset` below as its `rebuild`. Its null checks make
    // both uses work: each call creates just the managers missing at that moment.
    BuildRunManagers();
    BuildDrivingScene();
    BuildMenuCard();
    // After the menu's controller, which reads the save the scene load wrote before the run's
    // objects go.
    GameObject::Create("KeptRunReset")->AddComponent<KeptRunReset>()->rebuild = BuildRunManagers;
}

}  // namespace satchel
