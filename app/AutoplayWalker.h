#pragma once
// The bot's feet in a maze: finds ways between cells and walks them with the movement keys.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/Key.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"

namespace satchel {

class GameObject;
class MonsterController;
class PlayerController;
class UnifiedMazeGenerator;
class WeaponStats;

/// Reads the maze grid (or, on a hand-built map, feels the cells with rays) and the avatar's
/// place to plan, and moves only by pressing W/S/Q/E and A/D; a monster in a straight
/// corridor ahead of a step is shot with Space first, and a closed door is opened with F.
class AutoplayWalker {
public:
    /// Walks a generated maze, or without one a map of one-unit cells at whole coordinates.
    AutoplayWalker(PlayerController& player, UnifiedMazeGenerator* maze);

    /// The avatar's cell.
    Vec2Int Cell() const;
    /// The cell of a point of the world.
    Vec2Int CellOf(Vec3 position) const;
    /// The direction the avatar faces, as a cell step.
    Vec2Int Heading() const;
    /// The number of steps of the shortest free way to the cell; nothing when there is none.
    std::optional<int> StepsTo(Vec2Int goal) const;
    /// Where the avatar stands and what holds it, for a failure line.
    std::string Describe() const;
    /// False once the avatar is gone (a scene change) or dead.
    bool Alive() const;

    /// Presses a key and waits until the avatar is at rest again.
    Routine Tap(Key key);
    /// Turns until the avatar faces the direction.
    Routine Face(Vec2Int direction);
    /// Walks to the cell, shooting what stands in the way; `arrived` tells how it went.
    Routine WalkTo(Vec2Int goal, bool& arrived);
    /// Reads a running conversation to its end, taking the first choice at each.
    Routine Converse();
    /// Shoots every monster seen straight along a corridor from the avatar's cell.
    Routine ClearThreats();
    /// True when a monster stands straight along a corridor from the avatar's cell.
    bool ThreatNear() const;

private:
    Key StepKey(Vec2Int step) const;
    std::string Surroundings() const;
    bool CarriesAmmoFor(const WeaponStats& weapon) const;
    Vec3 CentreOf(Vec2Int cell) const;
    bool Open(Vec2Int cell) const;
    bool Floored(Vec2Int cell) const;
    bool Free(Vec2Int cell) const;
    bool Passable(Vec2Int from, Vec2Int to) const;
    std::optional<std::vector<Vec2Int>> WayTo(Vec2Int goal) const;
    GameObject* BlockerAlong(Vec2Int step) const;
    Routine GetPast(GameObject* blocker, Vec2Int step);
    MonsterController* ThreatAlong(Vec2Int direction) const;
    Routine ShootAt(MonsterController* target, Vec2Int direction);

    Ref<PlayerController> player_;
    // The cells of the map's doors, each with its way through as a cell step.
    std::map<std::pair<int, int>, Vec2Int> doorAxes_;
    Ref<UnifiedMazeGenerator> maze_;
    bool feelsCells_ = false;
};

}  // namespace satchel
