#pragma once
// The persistent player canvas "PlayerCanvaAllCollect": the HUD, the on-screen controls and
// the backpack panel, built in one place.

namespace satchel {

class ItemGrid;
class PlayerCanvas;
class WeaponUI;

/// What the builder hands out: the canvas's handles and the backpack's grids.
struct PlayerCanvasParts {
    PlayerCanvas* canvas = nullptr;
    ItemGrid* weaponSlot = nullptr;
    ItemGrid* chestRig = nullptr;
    ItemGrid* pack = nullptr;
    WeaponUI* ammoDisplay = nullptr;
};

/// Builds the canvas, kept across scene loads, with every part the game addresses by path:
/// "Package_my/NoCamera/Down_PackageCanvasMenu" (the backpack panel, with "ClosePackage"),
/// "Package_my/NoCamera/Down_MoveButtonInterface" (the controls of the maps), the HUD, the
/// area beside the backpack for the chest window and a tooltip layer over everything. The
/// buttons have no listeners yet: the caller wires them to the avatar.
PlayerCanvasParts BuildPlayerCanvas();
/// Canvas units from the screen's left edge to the right edge of the backpack panel: scenes
/// that keep the backpack on screen lay out their own interface beside it.
float BackpackPanelRightEdge();

}  // namespace satchel
