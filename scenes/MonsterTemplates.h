#pragma once
// The monsters of the expedition maps, each a kind a player tells apart at a glance.

#include "engine/core/Template.h"

namespace satchel {

/// Templates of the monsters the maze places on its path.
namespace MonsterTemplates {

/// A hunched grey-green ghoul with red eyes that walks the maze's path back and forth and
/// claws whoever it sees.
Template Ghoul();
/// A low purple cave crawler on six legs that scuttles about the corridors and bites.
Template Crawler();
/// A lost miner in a yellow helmet with a lamp, who wanders the tunnels and stops the player
/// to talk.
Template LostMiner();

}  // namespace MonsterTemplates

}  // namespace satchel
