#pragma once
// A practice target near the entrance of the first expedition map.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class BaseMazeGenerator;

/// Once the maze is ready, moves its object (an "Enemy" with health) into the open corridor
/// next to the player's spawn: two cells away when the corridor allows, else one.
class Expedition01Target : public Component {
public:
    /// The maze whose spawn the target stands by.
    Ref<BaseMazeGenerator> maze;

    void Start() override;

private:
    Routine StandNearSpawn();
};

}  // namespace satchel
