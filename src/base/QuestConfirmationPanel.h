#pragma once
// Asks the player to confirm a quest before accepting it.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "src/base/PanelCloseAnimation.h"

namespace satchel {

class Button;
class RectTransform;
class Text;
struct QuestData;

/// Shows a quest's name and description; confirming runs the acceptance once the panel's
/// close animation has ended.
class QuestConfirmationPanel : public Component {
public:
    Ref<Text> questNameText;
    Ref<Text> questDescriptionText;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
    /// What the close animation moves; the panel's own rectangle by default.
    Ref<RectTransform> targetPanel;
    /// The close animation's kind, length and easing.
    PanelCloseAnimation closeAnimation;
    /// Runs on confirmation.
    std::function<void()> onConfirmAction;
    /// The panel's anchored position, recorded when it is created.
    Vec2 initialPosition;

    /// Shows the quest and remembers what confirming does.
    void Show(const std::shared_ptr<const QuestData>& quest, std::function<void()> onConfirm);
    void OnConfirmClicked();
    void OnCancelClicked();
    /// Hides the panel.
    void ClosePanel();
    void SetButtonsInteractable(bool state);
    /// The shared close animation on the target panel.
    void PlayCloseAnimation(std::function<void()> onAnimComplete);

    void Awake() override;
    void OnEnable() override;
};

}  // namespace satchel
