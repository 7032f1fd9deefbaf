#pragma once
// The home base's buttons: open and close the quest panel, sleep.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "src/base/PanelCloseAnimation.h"

namespace satchel {

class Button;
class RectTransform;

/// Opens the quest panel fresh, closes it with the shared close animation, and asks the day
/// counter to end the day.
class BaseHomeUIManager : public Component {
public:
    /// The quest panel's rectangle.
    Ref<RectTransform> questPanelRect;
    /// The quest panel's close button.
    Ref<Button> closeButton;
    /// The close animation's kind, length and easing.
    PanelCloseAnimation closeAnimation;

    void OnClick_OpenQuestPanel();
    void OnClick_CloseQuestPanel();
    void OnClick_SleepAndAdvanceDay();

    void Awake() override;

private:
    void ResetPanelState();

    Vec2 restingPosition_;
};

}  // namespace satchel
