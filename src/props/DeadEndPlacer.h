#pragma once
// Puts one object of a map, such as its safe box, in a dead end of the maze.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vec2Int.h"

namespace satchel {

class UnifiedMazeGenerator;

/// Once the maze is ready, builds its template in the free dead end nearest to the player's
/// spawn that lies at least `minimumDistance` cells from it, facing the dead end's way out.
class DeadEndPlacer : public Component {
public:
    /// The maze whose dead ends are searched.
    Ref<UnifiedMazeGenerator> maze;
    /// What is built there.
    Template objectTemplate;
    /// Least distance, in cells along both axes together, from the spawn.
    int minimumDistance = 2;
    /// The object built, once it is.
    Ref<GameObject> placed;

    void Start() override;

private:
    Routine PlaceWhenReady();
    std::optional<Vec2Int> ChooseCell() const;
};

}  // namespace satchel
