#pragma once
// Something a level places on a cell that must know the maze it lives in (monsters).

#include "engine/core/Component.h"
#include "engine/math/Vec2Int.h"
#include "src/maze/BaseMazeGenerator.h"

namespace satchel {

/// A component the level population finds on a placed object and introduces to its maze;
/// what lives in the maze implements it, so the maze needs to know none of them.
class MazeInhabitant : public Component {
public:
    /// Called once by the population, right after the object is placed on its cell.
    virtual void Initialize(BaseMazeGenerator* generator, Vec2Int startPosition) = 0;
};

}  // namespace satchel
