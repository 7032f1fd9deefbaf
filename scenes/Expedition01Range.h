#pragma once
// The first expedition map's shooting props.

#include <string>

namespace satchel {

class BaseMazeGenerator;
class GameObject;

/// Builds the pool of shot trails and impacts that a map with shooting needs.
void BuildBulletPool();
/// Builds a straw practice dummy, tagged "Enemy", that falls to a few shots and leaves a body
/// whose loot is drawn from the named table.
GameObject* BuildPracticeDummy(const std::string& bodyLootTable);

/// Builds the map's pool of shot trails and a practice target by the maze's entrance.
void BuildExpedition01WeaponRange(BaseMazeGenerator* maze, const std::string& bodyLootTable);

}  // namespace satchel
