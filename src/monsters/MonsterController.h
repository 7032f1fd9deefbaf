#pragma once
// A monster of the maze: placed by the generator on its own cell of the solution path.

#include "engine/core/Ref.h"
#include "engine/math/Vec2Int.h"
#include "src/maze/BaseMazeGenerator.h"
#include "src/maze/MazeInhabitant.h"

namespace satchel {

/// A monster's brain. For now it only remembers where the maze put it.
class MonsterController : public MazeInhabitant {
public:
    /// Called by the level population once, right after the monster is instantiated.
    void Initialize(BaseMazeGenerator* generator, Vec2Int startPosition) override;

    Ref<BaseMazeGenerator> mazeGenerator;
    Vec2Int currentGridPosition;
};

}  // namespace satchel
