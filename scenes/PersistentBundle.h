#pragma once
// The objects every gameplay scene brings along; copies find the originals and remove themselves.

namespace satchel {

class PlayerController;
class UnifiedMazeGenerator;

/// Builds what is missing of the run's managers (statistics, day counter, save game, quests,
/// loading screen) and, on the first call, the avatar (eye camera, minimap) with the player
/// canvas (with the chest window and the keypad) wired to it and, for a new game, the starting
/// loadout. Returns the avatar.
PlayerController* BuildPersistentBundle();
/// Keeps the avatar's minimap inside the maze, so the map never shows empty space beyond it.
void KeepMinimapOver(const PlayerController& player, const UnifiedMazeGenerator& maze);

}  // namespace satchel
