#pragma once
// The physics state behind Physics and Collider: every registered collider's world shape,
// the grid they are filed in, and the trigger pairs of the last fixed step.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/WorldPose.h"

namespace satchel {

class Collider;
class GameObject;
class Transform;

/// The one physics world of the process. Colliders register while enabled on active
/// objects, each of their boxes a proxy of its own; a collider whose transform moves queues
/// itself, and a query first refreshes the shapes of the queued ones and re-files them in the
/// grid when their cells changed. A level of resting colliders costs a query nothing; one on a
/// static transform is not even watched.
class PhysicsWorld {
public:
    /// A ray cast as the world runs it: unit direction, positive length.
    struct RayQuery {
        Vec3 origin;
        Vec3 direction;
        float maxDistance = 0.0f;
        unsigned layerMask = 0;
        bool hitTriggers = true;
    };

    /// The world, created (and hooked into the frame) on first use.
    static PhysicsWorld& Get();

    /// Lays the grid over a level's cells (the centre of cell zero, the cell size and the
    /// number of cells along x and z), before the level is built.
    void FitGrid(Vec3 cellZero, float cellSize, Vec2Int cells);

    /// Colliders that leave from now until EndRelease stay filed in the grid, which is
    /// emptied and filled again with the rest before it is read next.
    void BeginRelease();
    void EndRelease();

    /// Engine use: called by Collider when it is switched on, off or changes shape.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Refresh(Collider& collider);
    /// Engine use: called by Collider when its transform moved.
    void Moved(Collider& collider);

    /// The nearest hit of the ray, or nothing.
    std::optional<RaycastHit> Raycast(const RayQuery& query);
    /// Every hit of the ray, one per box.
    std::vector<RaycastHit> RaycastAll(const RayQuery& query);
    /// Finds the colliders overlapping trigger volumes and raises OnTriggerEnter for the
    /// pairs that were apart in the step before (run in each fixed step).
    void StepTriggers();

private:
    // A registered collider's shape as last computed, and where the grid files it. What a
    // ray test reads comes first, to share as few cache lines as possible.
    struct Proxy {
        std::uint64_t mark = 0;  // the last query that looked at it
        Bounds bounds;
        bool aligned = false;  // the box is its bounds: rays test the bounds alone
        bool isTrigger = false;
        Collider* collider = nullptr;        // nullptr: a free slot
        const GameObject* object = nullptr;  // the collider's object and transform, kept
        OrientedBox box;
        const Transform* transform = nullptr;  // to spare lookups on the hot paths
        ColliderGrid::Placement placement;
        std::uint64_t version = 0;  // the transform's worldVersion when box was computed
        std::uint64_t serial = 0;   // unique per registration, shared by a collider's boxes
        std::size_t boxIndex = 0;   // which of the collider's boxes
        int next = -1;              // the proxy of the collider's next box, -1 after the last
    };

    PhysicsWorld();
    void Clear();
    void Sync();
    /// Empties the grid and files every registered proxy again.
    void RefileAll();
    void Register(Collider& collider, std::uint64_t serial);
    void Unregister(Collider& collider);
    std::uint32_t TakeSlot();
    /// Puts the free slots in the order TakeSlot hands them out, lowest first, and drops the
    /// free ones at the end of the list (while no id of theirs is filed in the grid).
    void OrderFreeSlots();
    void Reshape(std::uint32_t id, std::uint64_t version);
    /// The transform's pose at this worldVersion, kept from the last call when it is the same.
    const WorldPose& PoseOf(const Transform& transform, std::uint64_t version);
    void SetTriggerFlag(std::uint32_t id, bool isTrigger);
    bool Accepts(const Proxy& proxy, const RayQuery& query) const;
    std::optional<RaycastHit> HitOf(std::uint32_t id, const RayQuery& query, float reach);
    template <class Visit, class Done>
    void ForEachAlongRay(const RayQuery& query, Visit visit, Done doneBefore);
    void CollectContacts(std::uint32_t triggerId, std::vector<TriggerTracker::Contact>& out);

    std::vector<Proxy> proxies_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> triggers_;
    std::vector<Collider*> moved_;  // colliders that moved since the last query
    ColliderGrid grid_;
    TriggerTracker triggerTracker_;
    // The pose read last, of this transform at this worldVersion (a stamp no other pose of
    // it shares).
    const Transform* posed_ = nullptr;
    std::uint64_t posedVersion_ = 0;
    WorldPose pose_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t queryMark_ = 0;
    int releasing_ = 0;       // open BeginRelease calls
    bool gridStale_ = false;  // the grid holds proxies that left since it was last filled
};

}  // namespace satchel
