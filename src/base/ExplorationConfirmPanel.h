#pragma once
// The departure panel: a destination's description and stamina cost, depart or return.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "src/base/PanelCloseAnimation.h"

namespace satchel {

class Button;
class GameObject;
class RectTransform;
class Text;
class WarningPanelUI;

/// Departing spends the stamina, records it for the day, saves and loads the destination
/// behind the loading panel; too little stamina is refused on the warning panel.
class ExplorationConfirmPanel : public Component {
public:
    Ref<GameObject> panelObject;
    Ref<Text> descriptionText;
    Ref<Text> costText;
    /// Shows what the destination puts at risk (the backpack's value on a high-risk map).
    Ref<Text> riskText;
    Ref<Button> departButton;
    Ref<Button> returnButton;
    /// Where a lack of stamina is reported; may be absent.
    Ref<WarningPanelUI> warningPanel;
    /// The return button's close animation.
    PanelCloseAnimation closeAnimation;
    /// The panel's rectangle and its place on screen, taken when created.
    Ref<RectTransform> uiRect;
    Vec2 initialPos;
    /// The open panel's destination and cost.
    std::string currentSceneToLoad;
    std::int32_t currentStaminaCost = 0;

    /// Fills and opens the panel; `risk` is shown on the risk line (empty hides it).
    void ShowPanel(const std::string& description, std::int32_t staminaCost,
                   const std::string& sceneName, const std::string& risk = {});
    void OnDepartClicked();
    void OnReturnClicked();
    void ResetPanelState();
    void PlayCloseAnimation(std::function<void()> onComplete);

    void Awake() override;
};

}  // namespace satchel
