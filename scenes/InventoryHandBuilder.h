#pragma once
// What the player does with the backpack in the hand: drag and drop, turning, the tooltip,
// the backpack's value, added to the persistent player canvas.

namespace satchel {

class InventoryController;
class InventoryValueCalculator;
class PlayerController;
class RotateZone;
class SellZone;
class TooltipManager;
struct PlayerCanvasParts;

/// The pieces the builder made.
struct InventoryHandParts {
    InventoryController* controller = nullptr;
    TooltipManager* tooltips = nullptr;
    InventoryValueCalculator* value = nullptr;
    RotateZone* rotateZone = nullptr;
    SellZone* sellZone = nullptr;
};

/// Adds the drag controller with its landing highlight, lets the backpack grids and the
/// weapon slot take the pointer, builds the tooltip over everything, the value display, the
/// rotate zone and the sell zone beside the grids, and lets the avatar turn a carried item
/// and reload from the tooltip.
InventoryHandParts BuildInventoryHand(const PlayerCanvasParts& parts, PlayerController& player);

}  // namespace satchel
