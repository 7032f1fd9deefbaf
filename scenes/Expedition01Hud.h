#pragma once
// The player's interface on the first expedition map, and the map's shooting props.

namespace satchel {

class BaseMazeGenerator;

/// Builds the persistent player canvas once (health bar, backpack button and panel with the
/// backpack grids and the weapon slot, ammunition display, fire button), gives the avatar its
/// weapon holder and wires it to all of them; later loads keep the canvas they find.
void BuildExpedition01Hud();
/// Builds the map's pool of shot trails and a practice target by the maze's entrance.
void BuildExpedition01WeaponRange(BaseMazeGenerator* maze);

}  // namespace satchel
