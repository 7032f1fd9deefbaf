#pragma once
// What a monster does when it catches the player, and how it moves.

#include <cstdint>

namespace satchel {

/// What a catch does.
enum class InteractionMode : std::int32_t { StopAndChat = 0, AttackAndIgnore = 1 };

/// How a monster moves.
enum class AIBehavior : std::int32_t { PatrolMazePath = 0, WanderFreely = 1 };

}  // namespace satchel
