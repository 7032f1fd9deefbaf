#pragma once
// A panel that joins the player's panel stack each time it is shown.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class GameObject;
class PanelStack;

/// Sits on a panel that other code shows and hides (the home base's dialogs). When the
/// panel is shown it goes on top of the player's panel stack, so Escape closes it through
/// its own close path (the safe box saves its page, a confirmation cancels).
class StackedPanel : public Component {
public:
    /// How the panel closes when the stack closes it; without one it is hidden.
    std::function<void()> close;
    /// The stack it joins; the player canvas's when not set.
    Ref<PanelStack> panels;

    /// Puts the component on the panel with its close path.
    static StackedPanel* Attach(GameObject& panel, std::function<void()> close);

    void OnEnable() override;
};

}  // namespace satchel
