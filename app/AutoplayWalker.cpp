#include "app/AutoplayWalker.h"

#include <deque>
#include <map>
#include <set>

#include "app/AutoplayHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/ScriptedUi.h"
#include "src/game/PlayerStats.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemData.h"
#include "src/inventory/ItemGrid.h"
#include "src/maze/DoorController.h"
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
// Seconds between two shots: as fast as a thumb taps.
constexpr float kShotInterval = 0.12f;
// Shots at one monster before the bot gives up on it and walks on.
constexpr int kShotsPerMonster = 12;
// Seconds a step, a turn or a reload may take before the bot stops waiting for it.
constexpr float kActionSeconds = 5.0f;
// Lines read (or choices taken) in one conversation before the bot stops answering.
constexpr int kLinesPerConversation = 200;
// Attempts at a way before the walk is given up.
constexpr int kReplans = 30;
// Seconds to wait for a monster in the way that cannot be shot.
constexpr float kMonsterPatience = 2.0f;
// Height above a cell from which it is felt, and the highest a floor's top may be.
constexpr float kFeelHeight = 3.0f;
constexpr float kFloorTop = 0.3f;

bool Alive(const MonsterController* monster) {
    if (!monster) return false;
    auto* health = monster->gameObject()->GetComponent<EnemyHealth>();
    return !health || !health->isDying();
}

}  // namespace

AutoplayWalker::AutoplayWalker(PlayerController& player, UnifiedMazeGenerator* maze)
    : player_(&player), maze_(maze), feelsCells_(maze == nullptr) {
    for (DoorController* door : FindObjectsOfType<DoorController>()) {
        Vec3 forward = door->transform()->forward();
        Vec2Int cell = CellOf(door->transform()->position());
        doorAxes_[{cell.x, cell.y}] = {Mathf::RoundToInt(forward.x), Mathf::RoundToInt(forward.z)};
    }
}

// A door is passed along its way through, never across: its open leaf stands in the way of a
// step from the side.
bool AutoplayWalker::Passable(Vec2Int from, Vec2Int to) const {
    const Vec2Int step = to - from;
    for (Vec2Int cell : {from, to}) {
        auto door = doorAxes_.find({cell.x, cell.y});
        if (door != doorAxes_.end() && step.x * door->second.y != step.y * door->second.x)
            return false;
    }
    return true;
}

Vec2Int AutoplayWalker::Cell() const {
    return CellOf(player_->transform()->position());
}

Vec2Int AutoplayWalker::CellOf(Vec3 position) const {
    if (feelsCells_) return {Mathf::RoundToInt(position.x), Mathf::RoundToInt(position.z)};
    return maze_ ? maze_->WorldToGridPosition(position) : Vec2Int{};
}

Vec3 AutoplayWalker::CentreOf(Vec2Int cell) const {
    if (feelsCells_) return {static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.y)};
    return maze_ ? maze_->GridToWorldPosition(cell) : Vec3{};
}

Vec2Int AutoplayWalker::Heading() const {
    Vec3 forward = Quat::Euler(player_->targetRotation) * Vec3::forward();
    return {Mathf::RoundToInt(forward.x), Mathf::RoundToInt(forward.z)};
}

bool AutoplayWalker::Alive() const {
    return player_ && (feelsCells_ || maze_) && PlayerStats::Instance &&
           PlayerStats::Instance->CurrentHealth() > 0;
}

std::string AutoplayWalker::Describe() const {
    if (!player_) return "no avatar";
    Vec2Int cell = Cell();
    return "avatar at " + std::to_string(cell.x) + "," + std::to_string(cell.y) +
           (player_->AtRest() ? ", at rest" : ", not at rest") +
           (player_->isBouncing ? ", bouncing" : "") +
           (player_->InConversation() ? ", in a conversation" : "") + ", around: " + Surroundings();
}

// What each neighbouring cell is to the walk, for a stuck line: "up free, right wall, ...".
std::string AutoplayWalker::Surroundings() const {
    static const char* const names[] = {"up", "right", "down", "left"};
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const Vec2Int cell = Cell() + kDirections[i];
        std::string what = !Open(cell) ? "wall" : Free(cell) ? "free" : "taken";
        if (what == "taken") {
            auto hit = Physics::Raycast(CentreOf(cell) + Vec3(0, 1, 0), Vec3::down(), 1.0f);
            if (hit) what += " by " + hit->collider->gameObject()->name;
        }
        text += std::string(i ? ", " : "") + names[i] + " " + what;
    }
    return text;
}

std::optional<int> AutoplayWalker::StepsTo(Vec2Int goal) const {
    auto way = WayTo(goal);
    if (!way) return std::nullopt;
    return static_cast<int>(way->size());
}

Routine AutoplayWalker::Tap(Key key) {
    co_await AutoplayHands::Press(key);
    const double limit = Time::unscaledTime + kActionSeconds;
    co_await Until(
        [this, limit] { return !Alive() || player_->AtRest() || Time::unscaledTime > limit; });
    co_await NextFrame();
    co_await Converse();
}

// A conversation holds the avatar still until it ends: the first choice is taken each time
// and the lines are read on with Return.
Routine AutoplayWalker::Converse() {
    // Read even after a death: the box may stand over the death panel's button.
    for (int read = 0; read < kLinesPerConversation && player_; ++read) {
        // The avatar's own test: it stands still while the dialogue box is up.
        if (!player_->InConversation()) co_return;
        if (GameObject* choice = GameObject::Find("Choice Button")) {
            if (std::optional<Vec2> at = ScriptedUi::ScreenCentreOf(*choice))
                co_await AutoplayHands::Tap(*at);
        } else {
            co_await AutoplayHands::Press(Key::Return);
        }
        co_await Seconds(0.1f);
    }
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
            co_await Converse();
            co_await ClearThreats();
            if (!Alive()) co_return;
            co_await Tap(StepKey(cell - Cell()));
            if (!Alive()) co_return;
            if (Cell() != cell) {
                // Something stood in the way: shoot it if it is a monster, then plan again.
                Vec2Int step = cell - Cell();
                co_await GetPast(BlockerAlong(step), step);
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

bool AutoplayWalker::ThreatNear() const {
    if (!Alive()) return false;
    for (Vec2Int direction : kDirections) {
        if (ThreatAlong(direction)) return true;
    }
    return false;
}

// The monster is held by a handle from the start: it may die or vanish during the wait.
Routine AutoplayWalker::ShootAt(MonsterController* target, Vec2Int direction) {
    Ref<MonsterController> monster(target);
    co_await Face(direction);
    for (int shot = 0;
         shot < kShotsPerMonster && Alive() && monster && ::satchel::Alive(monster.get()); ++shot) {
        WeaponStats* weapon = player_->currentWeaponInstance.get();
        if (!weapon) co_return;
        // One that stepped out of the line is not worth a bullet: the next look finds it.
        if (ThreatAlong(direction) != monster.get()) co_return;
        if (weapon->currentAmmo <= 0) {
            // Nothing to load: the monster is left to the walk around it.
            if (!CarriesAmmoFor(*weapon)) co_return;
            co_await AutoplayHands::Press(Key::R);
            const double limit = Time::unscaledTime + kActionSeconds;
            co_await Until([this, limit] {
                return !Alive() || !player_->isReloading || Time::unscaledTime > limit;
            });
            if (player_ && player_->isReloading) {
                Log::Info("[Autoplay] the reload did not end in " +
                          std::to_string(int(kActionSeconds)) + " s");
                co_return;
            }
            // Nothing left to load: the monster is left to the walk around it.
            if (!Alive() || player_->currentWeaponInstance->currentAmmo <= 0) co_return;
        }
        co_await AutoplayHands::Press(Key::Space);
        co_await Seconds(kShotInterval);
    }
}

bool AutoplayWalker::CarriesAmmoFor(const WeaponStats& weapon) const {
    if (!weapon.weaponData) return false;
    for (const Ref<ItemGrid>& grid : player_->inventoryGrids) {
        for (int x = 0; grid && x < grid->GridSizeWidth(); ++x) {
            for (int y = 0; y < grid->GridSizeHeight(); ++y) {
                InventoryItem* item = grid->GetItem(x, y);
                if (item && item->data && item->data->itemType == ItemType::Ammunition &&
                    item->data->ammoType == weapon.weaponData->ammoType)
                    return true;
            }
        }
    }
    return false;
}

Key AutoplayWalker::StepKey(Vec2Int step) const {
    Vec2Int ahead = Heading();
    Vec2Int right{ahead.y, -ahead.x};
    if (step == ahead) return Key::W;
    if (step == Vec2Int{-ahead.x, -ahead.y}) return Key::S;
    return step == right ? Key::E : Key::Q;
}

bool AutoplayWalker::Open(Vec2Int cell) const {
    if (feelsCells_) return Floored(cell);
    const auto& grid = maze_->mazeGrid;
    return cell.x >= 0 && cell.y >= 0 && cell.x < grid.width() && cell.y < grid.height() &&
           grid.At(cell.x, cell.y) != UnifiedMazeGenerator::CellType::Wall;
}

// Feels the cell from above: the first thing a ray meets is the floor on an open cell, a
// block on a wall, nothing at all off the map. A door is open ground: it is opened on the way.
bool AutoplayWalker::Floored(Vec2Int cell) const {
    const Vec3 above = CentreOf(cell) + Vec3(0, kFeelHeight, 0);
    std::optional<RaycastHit> nearest;
    for (const RaycastHit& hit : Physics::RaycastAll(above, Vec3::down(), kFeelHeight + 1.0f)) {
        if (hit.collider->transform()->IsChildOf(player_->transform())) continue;
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    }
    if (!nearest) return false;
    GameObject* object = nearest->collider->gameObject();
    return nearest->point.y < kFloorTop || object->GetComponentInParent<DoorController>() ||
           object->GetComponentInParent<MonsterController>();
}

// Open and taken by nothing that blocks a step but the avatar, bodies (which lie flat),
// monsters (which are shot) and doors (which are opened).
bool AutoplayWalker::Free(Vec2Int cell) const {
    if (!Open(cell)) return false;
    Vec3 centre = CentreOf(cell);
    auto hit = Physics::Raycast(centre + Vec3(0, 1, 0), Vec3::down(), 1.0f);
    if (!hit || hit->collider->isTrigger()) return true;
    GameObject* object = hit->collider->gameObject();
    return object->transform()->IsChildOf(player_->transform()) ||
           object->CompareTag("deadbody_chest") ||
           object->GetComponentInParent<MonsterController>() ||
           object->GetComponentInParent<DoorController>();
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
            if (!Free(next) || !Passable(cell, next) || cameFrom.contains({next.x, next.y}))
                continue;
            cameFrom[{next.x, next.y}] = cell;
            open.push_back(next);
        }
    }
    return std::nullopt;
}

// What the step ran into, found the way the avatar finds obstacles: a ray along the step.
GameObject* AutoplayWalker::BlockerAlong(Vec2Int step) const {
    Vec3 direction{static_cast<float>(step.x), 0.0f, static_cast<float>(step.y)};
    std::optional<RaycastHit> nearest;
    for (const RaycastHit& hit :
         Physics::RaycastAll(player_->transform()->position() + Vec3(0, 0.1f, 0), direction,
                             player_->raycastDistance)) {
        if (hit.collider->transform()->IsChildOf(player_->transform())) continue;
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    }
    return nearest ? nearest->collider->gameObject() : nullptr;
}

// A monster in the way is shot, a closed door opened; anything else is logged, so that a
// stuck walk says what stopped it.
Routine AutoplayWalker::GetPast(GameObject* blocker, Vec2Int step) {
    if (!blocker) co_return;
    if (auto* monster = blocker->GetComponentInParent<MonsterController>()) {
        Ref<MonsterController> target(monster);
        co_await ShootAt(monster, step);
        // One that still stands (it talks, or the magazine ran dry) is given time to move on.
        if (target) co_await Seconds(kMonsterPatience);
    } else if (blocker->GetComponentInParent<DoorController>()) {
        co_await Face(step);
        co_await Tap(Key::F);
        co_await Seconds(1.2f);
    } else {
        Log::Info("[Autoplay] the step is blocked by " + blocker->name);
    }
}

MonsterController* AutoplayWalker::ThreatAlong(Vec2Int direction) const {
    std::vector<MonsterController*> monsters = FindObjectsOfType<MonsterController>();
    Vec2Int cell = Cell();
    for (int distance = 1; distance <= kSightCells; ++distance) {
        cell = cell + direction;
        if (!Open(cell)) return nullptr;
        for (MonsterController* monster : monsters) {
            // One that talks is shot too: it walks to the way out and stands there.
            if (!::satchel::Alive(monster)) continue;
            if (CellOf(monster->transform()->position()) == cell) return monster;
        }
    }
    return nullptr;
}

}  // namespace satchel
