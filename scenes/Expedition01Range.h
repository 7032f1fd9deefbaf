#pragma once
// The first expedition map's shooting props.

namespace satchel {

class BaseMazeGenerator;

/// Builds the map's pool of shot trails and a practice target by the maze's entrance.
void BuildExpedition01WeaponRange(BaseMazeGenerator* maze);

}  // namespace satchel
