#pragma once
// The home base's warning panel: a message, a close button and a save button.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "src/base/PanelCloseAnimation.h"

namespace satchel {

class Button;
class RectTransform;
class Text;

/// Tells the player why something was refused; closes with the shared close animation and is
/// back in place, opaque and full size each time it is shown again.
class WarningPanelUI : public Component {
public:
    /// The message.
    Ref<Text> warningMessageText;
    /// Closes the panel with the close animation.
    Ref<Button> closeButton;
    /// Saves the game without ending the day; may be absent.
    Ref<Button> saveOnlyButton;
    /// What the close animation moves, fades or scales; the panel's own rectangle by default.
    Ref<RectTransform> targetPanel;
    /// The close animation's kind, length and easing.
    PanelCloseAnimation closeAnimation;
    /// The panel's anchored position on screen, recorded when it is created.
    Vec2 initialPosition;

    /// Shows the panel with the message (also logged, so the log tells what the player saw).
    void ShowMessage(const std::string& message);
    /// Closes the panel with its animation.
    void OnCloseClicked();
    /// Saves the game and says so on the panel.
    void OnSaveOnlyPressed();
    /// Lets the buttons be pressed, or not.
    void SetButtonsInteractable(bool state);
    /// Plays the close animation on the target panel, then runs the action.
    void PlayCloseAnimation(std::function<void()> onAnimComplete);

    void Awake() override;
    void OnEnable() override;
};

}  // namespace satchel
