#pragma once
// The chest window and the safe box keypad on the player canvas.

namespace satchel {

class PlayerChestUIManager;
class SafeBoxPasswordManager;
struct PlayerCanvasParts;

/// The two container panels of the player canvas.
struct ContainerPanels {
    PlayerChestUIManager* chestWindow = nullptr;
    SafeBoxPasswordManager* keypad = nullptr;
};

/// Builds the chest window in the canvas's chest window area, beside the backpack panel, and
/// the safe box keypad over the whole screen; both start hidden and open through the
/// canvas's panel stack, so Escape closes them like any panel.
ContainerPanels BuildContainerPanels(const PlayerCanvasParts& parts);

}  // namespace satchel
