#pragma once
// Typed handles to the parts of the persistent player canvas "PlayerCanvaAllCollect".

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace satchel {

class Button;
class CanvasGroup;
class HealthBar;
class PanelStack;
class Text;
class Transform;

/// Sits on the canvas root. What builds a panel for the player's interface (the chest
/// window, the tooltip, the value display) takes its place from here instead of looking
/// objects up by name.
class PlayerCanvas : public Component {
public:
    /// The whole interface, faded as one.
    Ref<CanvasGroup> group;
    /// The panels open over the game.
    Ref<PanelStack> panels;

    /// "Package_my/NoCamera/Down_PackageCanvasMenu": the backpack panel.
    Ref<GameObject> backpackPanel;
    /// "Package_my/NoCamera/Down_PackageCanvasMenu/ClosePackage": holds the close button.
    Ref<GameObject> backpackClose;
    /// Free room inside the backpack panel, beside the weapon slot and the chest rig.
    Ref<Transform> backpackSideArea;
    /// "Package_my/NoCamera/Down_MoveButtonInterface": the on-screen controls of the maps.
    Ref<GameObject> moveInterface;
    /// The combat controls (fire, reload, ammunition), shown outside the home base.
    Ref<CanvasGroup> combatGroup;
    /// The free side of the screen beside the backpack panel, where the chest window goes.
    Ref<Transform> chestWindowArea;
    /// Drawn over everything else: tooltips and dragged items.
    Ref<Transform> tooltipLayer;

    /// The health bar in the top-left corner.
    Ref<HealthBar> healthBar;
    /// The ammunition count above the fire button.
    Ref<Text> ammoText;

    /// The named buttons.
    Ref<Button> stepForward;
    Ref<Button> stepBack;
    Ref<Button> stepLeft;
    Ref<Button> stepRight;
    Ref<Button> turnLeft;
    Ref<Button> turnRight;
    Ref<Button> useButton;
    Ref<Button> fireButton;
    Ref<Button> reloadButton;
    Ref<Button> backpackButton;
    Ref<Button> backpackCloseButton;
};

}  // namespace satchel
