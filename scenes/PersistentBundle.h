#pragma once
// The objects every gameplay scene brings along; copies find the originals and remove themselves.

#include "engine/math/Vec2Int.h"

namespace satchel {

class PlayerController;
class BaseMazeGenerator;

/// Builds what is missing of the run's managers (statistics, day counter, save game, quests,
/// loading screen) and, on the first call, the avatar (eye camera, minimap) with the player
/// canvas (with the chest window and the keypad) wired to it and, for a new game, the starting
/// loadout. Returns the avatar.
PlayerController* BuildPersistentBundle();
/// Keeps the avatar's minimap over the maze's cells (0, 0) .. lastCell, so the map never shows
/// empty space beyond them.
void KeepMinimapOver(const PlayerController& player, const BaseMazeGenerator& maze,
                     Vec2Int lastCell, float cellSize);

}  // namespace satchel
