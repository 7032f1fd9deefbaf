#pragma once
// A practice target that places itself near the player's spawn.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class BaseMazeGenerator;

/// Once the maze is ready, moves its object (an "Enemy" with health) onto a cell one or two
/// steps from the player's spawn that is off the way to the exit, facing the spawn.
class PracticeTarget : public Component {
public:
    /// The maze whose spawn the target stands by.
    Ref<BaseMazeGenerator> maze;

    void Start() override;

private:
    Routine StandNearSpawn();
};

}  // namespace satchel
