/*
 * Assembles the pause menu as a component on the player canvas, with a button among the HUD
 * controls and a modal dialog that starts hidden. The builder creates the widgets and stores them
 * in PauseMenu's fields; it subscribes no click handlers itself. The canvas must already hold its
 * controls, backpack panel and panel stack, because the button takes its place from the first two
 * and the menu shares the third.
 */
#include "scenes/PauseMenuBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ModalPanel.h"
#include "src/base/TimeManager.h"
#include "src/game/PauseMenu.h"
#include "src/game/PlayerCanvas.h"
#include "src/game/SceneJUMP.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

using WidgetKit::At;

constexpr Vec2 kMenuSize{640, 760};
constexpr Vec2 kButton{480, 100};

void BuildPauseButton(PlayerCanvas& canvas, PauseMenu& menu) {
    // Among the controls, before the panels: a dialog over the screen covers it.
    Transform* screen = canvas.backpackPanel->transform()->parent();
    menu.pauseButton = WidgetKit::IconButton(
        "PauseButton", screen,
        {WidgetKit::kTopRight, {-UiTheme::screenMargin, -UiTheme::screenMargin}, kPauseButtonSize},
        "Ⅱ", "暂停", UiTheme::controlButton);
    // Sibling indices count within one parent, and the controls and the backpack panel are both
    // children of `screen`. With the controls at index 1, the button moves to 2 and the backpack
    // panel shifts to 3.
    menu.pauseButton->transform()->SetSiblingIndex(
        canvas.moveInterface->transform()->GetSiblingIndex() + 1);
}

void BuildMenuButtons(RectTransform* panel, PauseMenu& menu) {
    const float left = (kMenuSize.x - kButton.x) / 2;
    // `y` is a button's bottom edge, counted up from the panel's bottom. Each call then lowers it
    // by 100 plus the gap, so the order of the calls is the order on screen.
    float y = kMenuSize.y - UiTheme::padding - UiTheme::titleRow - UiTheme::spacing - kButton.y;
    auto button = [&](const char* name, const char* words, const ButtonStyle& style) {
        Button* made = WidgetKit::TextButton(name, panel, At({left, y}, kButton), words, style, {},
                                             UiTheme::title.size);
        y -= kButton.y + UiTheme::gap;
        return made;
    };
    menu.resumeButton = button("PauseResumeButton", "继续", UiTheme::primaryButton);
    menu.saveButton = button("PauseSaveButton", "保存游戏", UiTheme::panelButton);
    menu.mainMenuButton = button("PauseMainMenuButton", "返回主菜单", UiTheme::panelButton);
    menu.quitButton = button("PauseQuitButton", "退出游戏", UiTheme::panelButton);
    menu.note = WidgetKit::Label(
        "PauseNote", panel,
        At({UiTheme::padding, UiTheme::padding}, {kMenuSize.x - 2 * UiTheme::padding, 80}), "",
        UiTheme::caption, TextAnchor::MiddleCenter);
}

}  // namespace

PauseMenu* BuildPauseMenu(PlayerCanvas& canvas) {
    auto* menu = canvas.gameObject()->AddComponent<PauseMenu>();
    menu->panels = canvas.panels;
    menu->scenesWithoutPause = {SceneJUMP::MainMenuSceneName, TimeManager::DayPastSceneName};
    BuildPauseButton(canvas, *menu);
    // Last on the canvas: over the tooltips and everything else.
    ModalPanel modal = BuildModalPanel("PauseMenu", canvas.transform(), kMenuSize, "暂停");
    menu->menuPanel = modal.root;
    BuildMenuButtons(modal.panel, *menu);
    modal.root->SetActive(false);
    return menu;
}

}  // namespace satchel
