/*
 * Joins a panel to a panel stack on each enable, passing along its close callback. A missing stack
 * is looked up through the player canvas and kept for later enables.
 */
#include "src/game/StackedPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/game/PanelStack.h"
#include "src/game/PlayerCanvas.h"

namespace satchel {

StackedPanel* StackedPanel::Attach(GameObject& panel, std::function<void()> close) {
    auto* stacked = panel.AddComponent<StackedPanel>();
    stacked->close = std::move(close);
    return stacked;
}

void StackedPanel::OnEnable() {
    if (!panels) {
        if (PlayerCanvas* canvas = FindObjectOfType<PlayerCanvas>(true)) panels = canvas->panels;
    }
    if (panels) panels->Open(*gameObject(), close);
}

}  // namespace satchel
