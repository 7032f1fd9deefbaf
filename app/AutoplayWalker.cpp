#include "app/AutoplayWalker.h"

#include <deque>
#include <map>

#include "app/AutoplayHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/game/PlayerStats.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/monsters/EnemyHealth.h"
#include "src/monsters/MonsterController.h"
#include "src/player/PlayerController.h"
#include "src/player/WeaponStats.h"

namespace satchel {

namespace {

constexpr Vec2Int kDirections[] = {Vec2Int::up(), Vec2Int::right(), Vec2Int::down(),
                                   Vec2Int::left()};
// How far down a straight corridor a hostile monster is worth a shot.
constexpr int kSightCells = 5;
// Shots at one monster before the bot gives up on it and walks on.
constexpr int kShotsPerMonster = 12;
// Attempts at a way before the walk is given up.
constexpr int kReplans = 12;

bool Alive(const MonsterController* monster) {
    if (!monster) return false;
    auto* health = monster->gameObject()->GetComponent<EnemyHealth>();
    return !health || !health->isDying();
}

}  // namespace

AutoplayWalker::AutoplayWalker(PlayerController& player, UnifiedMazeGenerator& maze)
    : player_(&player), maze_(&maze) {}

Vec2Int AutoplayWalker::Cell() const {
    return maze_->WorldToGridPosition(player_->transform()->position());
}

Vec2Int AutoplayWalker::Heading() const {
    Vec3 forward = Quat::Euler(player_->targetRotation) * Vec3::forward();
    return {Mathf::RoundToInt(forward.x), Mathf::RoundToInt(forward.z)};
}

bool AutoplayWalker::Alive() const {
    return player_ && maze_ && PlayerStats::Instance && PlayerStats::Instance->CurrentHealth() > 0;
}

std::optional<int> AutoplayWalker::StepsTo(Vec2Int goal) const {
    auto way = WayTo(goal);
    if (!way) return std::nullopt;
    return static_cast<int>(way->size());
}

Routine AutoplayWalker::Tap(Key key) {
    co_await AutoplayHands::Press(key);
    co_await Until([this] { return !Alive() || player_->AtRest(); });
    co_await NextFrame();
}

Routine AutoplayWalker::Face(Vec2Int direction) {
    for (int turns = 0; turns < 4 && Alive() && Heading() != direction; ++turns) {
        Vec2Int ahead = Heading();
        Vec2Int left{-ahead.y, ahead.x};
        co_await Tap(direction == left ? Key::A : Key::D);
    }
}

Routine AutoplayWalker::WalkTo(Vec2Int goal, bool& arrived) {
    arrived = false;
    for (int attempt = 0; attempt < kReplans && Alive(); ++attempt) {
        std::optional<std::vector<Vec2Int>> way = WayTo(goal);
        if (!way) co_return;
        bool onCourse = true;
        for (Vec2Int cell : *way) {
            co_await ClearThreats();
            if (!Alive()) co_return;
            co_await Tap(StepKey(cell - Cell()));
            if (!Alive()) co_return;
            if (Cell() != cell) {
                // Something stood in the way: shoot it if it is a monster, then plan again.
                Vec2Int step = cell - Cell();
                if (MonsterController* monster = BlockerAlong(step))
                    co_await ShootAt(monster, step);
                onCourse = false;
                break;
            }
        }
        if (onCourse) {
            arrived = Cell() == goal;
            co_return;
        }
    }
}

Routine AutoplayWalker::ClearThreats() {
    for (Vec2Int direction : kDirections) {
        if (!Alive()) co_return;
        if (MonsterController* monster = ThreatAlong(direction))
            co_await ShootAt(monster, direction);
    }
}

// The monster is held by a handle from the start: it may die or vanish during the wait.
Routine AutoplayWalker::ShootAt(MonsterController* target, Vec2Int direction) {
    Ref<MonsterController> monster(target);
    co_await Face(direction);
    for (int shot = 0;
         shot < kShotsPerMonster && Alive() && monster && ::satchel::Alive(monster.get()); ++shot) {
        WeaponStats* weapon = player_->currentWeaponInstance.get();
        if (!weapon) co_return;
        if (weapon->currentAmmo <= 0) {
            co_await AutoplayHands::Press(Key::R);
            co_await Until([this] { return !Alive() || !player_->isReloading; });
            // Nothing left to load: the monster is left to the walk around it.
            if (!Alive() || player_->currentWeaponInstance->currentAmmo <= 0) co_return;
        }
        co_await AutoplayHands::Press(Key::Space);
        co_await Seconds(0.3f);
    }
}

Key AutoplayWalker::StepKey(Vec2Int step) const {
    Vec2Int ahead = Heading();
    Vec2Int right{ahead.y, -ahead.x};
    if (step == ahead) return Key::W;
    if (step == Vec2Int{-ahead.x, -ahead.y}) return Key::S;
    return step == right ? Key::E : Key::Q;
}

bool AutoplayWalker::Open(Vec2Int cell) const {
    const auto& grid = maze_->mazeGrid;
    return cell.x >= 0 && cell.y >= 0 && cell.x < grid.width() && cell.y < grid.height() &&
           grid.At(cell.x, cell.y) != UnifiedMazeGenerator::CellType::Wall;
}

// Open and taken by nothing that blocks a step but the avatar and monsters (which are shot).
bool AutoplayWalker::Free(Vec2Int cell) const {
    if (!Open(cell)) return false;
    Vec3 centre = maze_->GridToWorldPosition(cell);
    auto hit = Physics::Raycast(centre + Vec3(0, 1, 0), Vec3::down(), 1.0f);
    if (!hit) return true;
    GameObject* object = hit->collider->gameObject();
    return object->transform()->IsChildOf(player_->transform()) ||
           object->GetComponentInParent<MonsterController>() != nullptr;
}

std::optional<std::vector<Vec2Int>> AutoplayWalker::WayTo(Vec2Int goal) const {
    const Vec2Int start = Cell();
    std::map<std::pair<int, int>, Vec2Int> cameFrom{{{start.x, start.y}, start}};
    std::deque<Vec2Int> open{start};
    while (!open.empty()) {
        Vec2Int cell = open.front();
        open.pop_front();
        if (cell == goal) {
            std::vector<Vec2Int> way;
            for (Vec2Int at = goal; at != start; at = cameFrom[{at.x, at.y}]) way.push_back(at);
            return std::vector<Vec2Int>(way.rbegin(), way.rend());
        }
        for (Vec2Int direction : kDirections) {
            Vec2Int next = cell + direction;
            if (!Free(next) || cameFrom.contains({next.x, next.y})) continue;
            cameFrom[{next.x, next.y}] = cell;
            open.push_back(next);
        }
    }
    return std::nullopt;
}

// The monster the step ran into, found the way the avatar finds obstacles: a ray along the
// step. Anything else in the way is logged, so that a stuck walk says what stopped it.
MonsterController* AutoplayWalker::BlockerAlong(Vec2Int step) const {
    Vec3 direction{static_cast<float>(step.x), 0.0f, static_cast<float>(step.y)};
    for (const RaycastHit& hit :
         Physics::RaycastAll(player_->transform()->position() + Vec3(0, 0.1f, 0), direction,
                             player_->raycastDistance)) {
        GameObject* object = hit.collider->gameObject();
        if (object->transform()->IsChildOf(player_->transform())) continue;
        if (auto* monster = object->GetComponentInParent<MonsterController>()) return monster;
        Log::Info("[Autoplay] the step is blocked by " + object->name);
    }
    return nullptr;
}

MonsterController* AutoplayWalker::ThreatAlong(Vec2Int direction) const {
    std::vector<MonsterController*> monsters = FindObjectsOfType<MonsterController>();
    Vec2Int cell = Cell();
    for (int distance = 1; distance <= kSightCells; ++distance) {
        cell = cell + direction;
        if (!Open(cell)) return nullptr;
        for (MonsterController* monster : monsters) {
            // One that talks is met, not shot.
            if (monster->inkJSON || !::satchel::Alive(monster)) continue;
            if (maze_->WorldToGridPosition(monster->transform()->position()) == cell)
                return monster;
        }
    }
    return nullptr;
}

}  // namespace satchel
