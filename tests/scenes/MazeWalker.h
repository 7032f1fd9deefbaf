#pragma once
// Walks the avatar through a generated maze with the keyboard, as a player would.

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/maze/BaseMazeGenerator.h"
#include "src/maze/DoorController.h"
#include "src/maze/Grid2D.h"
#include "src/maze/MazeCell.h"
#include "src/player/PlayerController.h"

namespace satchel {

/// Finds ways between cells of the level that nothing but closed doors stands on, and steps
/// and turns the avatar along them with the movement keys, opening doors with the use key.
class MazeWalker {
public:
    MazeWalker(HeadlessRunner& runner, PlayerController& player, const BaseMazeGenerator& maze,
               const Grid2D<MazeCell>& grid)
        : runner_(runner), player_(player), maze_(maze), grid_(grid) {}

    /// The avatar's cell.
    Vec2Int Cell() const { return maze_.WorldToGridPosition(player_.transform()->position()); }
    /// The cell ahead of the avatar, one step along its heading.
    Vec2Int Heading() const {
        Vec3 forward = Quat::Euler(player_.targetRotation) * Vec3::forward();
        return {Mathf::RoundToInt(forward.x), Mathf::RoundToInt(forward.z)};
    }
    /// Presses a key for a frame and waits until the avatar is at rest again.
    void Tap(Key key) {
        Input::PressKey(key);
        runner_.Step();
        Input::ReleaseKey(key);
        runner_.RunUntil([this] { return player_.AtRest(); }, 2.0f);
        runner_.Step(2);
    }
    /// Walks to the cell by the shortest free way; false when there is none or a step fails.
    bool WalkTo(Vec2Int goal) {
        std::optional<std::vector<Vec2Int>> way = WayTo(goal);
        if (!way) return false;
        for (Vec2Int cell : *way) {
            if (DoorOn(cell) && !Open(cell)) return false;
            Tap(StepKey(cell - Cell()));
            if (Cell() != cell) return false;
        }
        return true;
    }
    /// The closed door standing on a cell, whose leaf the downward ray meets; none there or
    /// open (an open leaf stands aside).
    DoorController* DoorOn(Vec2Int cell) const {
        auto hit = DownOnto(cell);
        return hit ? hit->collider->gameObject()->GetComponentInParent<DoorController>() : nullptr;
    }
    /// Turns right until the avatar faces the direction.
    void Face(Vec2Int direction) {
        for (int turns = 0; turns < 4 && Heading() != direction; ++turns) Tap(Key::D);
    }

private:
    // Faces the door on the neighbouring cell, uses it and waits until it has swung open: the
    // swinging leaf still blocks a step.
    bool Open(Vec2Int cell) {
        Ref<DoorController> door = DoorOn(cell);
        Face(cell - Cell());
        Tap(Key::F);
        return runner_.RunUntil([&] { return door && door->isOpen; }, 3.0f);
    }
    std::optional<RaycastHit> DownOnto(Vec2Int cell) const {
        return Physics::Raycast(maze_.GridToWorldPosition(cell) + Vec3(0, 1, 0), Vec3::down(),
                                1.0f);
    }
    Key StepKey(Vec2Int step) const {
        Vec2Int ahead = Heading();
        Vec2Int right{ahead.y, -ahead.x};
        if (step == ahead) return Key::W;
        if (step == Vec2Int{-ahead.x, -ahead.y}) return Key::S;
        return step == right ? Key::E : Key::Q;
    }
    // Open and not taken by anything that blocks a step (a chest, a safe box, a target) but a
    // door, which opens.
    bool Free(Vec2Int cell) const {
        if (!grid_.Contains(cell) || grid_[cell] == MazeCell::Wall) return false;
        auto hit = DownOnto(cell);
        return !hit || hit->collider->transform()->IsChildOf(player_.transform()) ||
               hit->collider->gameObject()->GetComponentInParent<DoorController>();
    }
    // A door is passed straight through: its leaf, open or shut, stands across its sides.
    bool Passable(Vec2Int from, Vec2Int to) const {
        for (DoorController* door : FindObjectsOfType<DoorController>()) {
            Vec2Int cell = maze_.WorldToGridPosition(door->transform()->position());
            if (cell != from && cell != to) continue;
            Vec3 across = door->transform()->forward();
            Vec2Int step = to - from;
            if (Mathf::RoundToInt(across.x) * step.x + Mathf::RoundToInt(across.z) * step.y == 0)
                return false;
        }
        return true;
    }
    std::optional<std::vector<Vec2Int>> WayTo(Vec2Int goal) const {
        std::map<std::pair<int, int>, Vec2Int> cameFrom;
        std::deque<Vec2Int> open{Cell()};
        cameFrom[{Cell().x, Cell().y}] = Cell();
        while (!open.empty()) {
            Vec2Int cell = open.front();
            open.pop_front();
            if (cell == goal) {
                std::vector<Vec2Int> way;
                for (Vec2Int at = goal; at != Cell(); at = cameFrom[{at.x, at.y}])
                    way.push_back(at);
                return std::vector<Vec2Int>(way.rbegin(), way.rend());
            }
            for (Vec2Int d : {Vec2Int::up(), Vec2Int::right(), Vec2Int::down(), Vec2Int::left()}) {
                Vec2Int next = cell + d;
                if (!Free(next) || !Passable(cell, next) || cameFrom.contains({next.x, next.y}))
                    continue;
                cameFrom[{next.x, next.y}] = cell;
                open.push_back(next);
            }
        }
        return std::nullopt;
    }

    HeadlessRunner& runner_;
    PlayerController& player_;
    const BaseMazeGenerator& maze_;
    const Grid2D<MazeCell>& grid_;
};

}  // namespace satchel
