#pragma once
// Puts one object of a map on the way from the entrance to the exit, a few steps in.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace satchel {

class UnifiedMazeGenerator;

/// Once the maze is ready, builds its template on the cell `step` cells along the shortest
/// way from the player's spawn to the exit (the last cell before the exit when the way is
/// shorter), so that a player who heads for the exit walks into it.
class PathTriggerPlacer : public Component {
public:
    /// The maze whose way is followed.
    Ref<UnifiedMazeGenerator> maze;
    /// What is built there.
    Template objectTemplate;
    /// Cells from the spawn along the way.
    int step = 3;
    /// The object built, once it is.
    Ref<GameObject> placed;

    void Start() override;

private:
    Routine PlaceWhenReady();
};

}  // namespace satchel
