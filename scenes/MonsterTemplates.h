#pragma once
// The monsters of the expedition maps, each a kind a player tells apart at a glance.

#include <string>

#include "engine/core/Template.h"

namespace satchel {

/// Templates of the monsters the maze places on its path. Each leaves a body whose loot is
/// drawn from the map's table for bodies.
namespace MonsterTemplates {

/// A hunched grey-green ghoul with red eyes that walks the maze's path back and forth and
/// claws whoever it sees.
Template Ghoul(const std::string& bodyLootTable);
/// A low purple cave crawler on six legs that scuttles about the corridors and bites.
Template Crawler(const std::string& bodyLootTable);
/// A lost miner in a yellow helmet with a lamp, who wanders the tunnels and stops the player
/// to talk.
Template LostMiner(const std::string& bodyLootTable);

}  // namespace MonsterTemplates

}  // namespace satchel
