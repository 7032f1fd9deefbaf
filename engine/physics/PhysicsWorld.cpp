/*
 * Keeps a proxy for each box of each registered collider, caching its world box, bounds and place
 * in the grid, and answers ray casts and the trigger step from these. Moves are only queued; Sync
 * applies them, and refills a stale grid, before a query reads it. The proxies of a collider form
 * a chain through next, starting at the collider's proxy_ and ending at -1. Ids are indices into
 * proxies_, shared by the grid, triggers_ and freeSlots_, so a slot has to leave the first two, or
 * the grid be marked stale, before it is reused.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace satchel {

// The world is built on the first call, and its constructor adds the trigger step and the reset
// handler to World, so neither runs before something has called this.
PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    World::Get().AddPhaseHook(EngineHook::Triggers, [this] { StepTriggers(); });
    World::Get().AddResetHandler([this] { Clear(); });
}

void PhysicsWorld::Clear() {
    // The world has destroyed every object by now, so no collider is left to tell.
    proxies_.clear();
    freeSlots_.clear();
    triggers_.clear();
    moved_.clear();
    // The cached pose is keyed by address, and a later transform may be given the address of a
    // destroyed one.
    posed_ = nullptr;
    grid_ = ColliderGrid();
    releasing_ = 0;
    gridStale_ = false;
    triggerTracker_.Clear();
    Physics::queriesHitTriggers = true;
}

// ---- registration ----

void PhysicsWorld::FitGrid(Vec3 cellZero, float cellSize, Vec2Int cells) {
    // About one collider a cell.
    auto colliders = static_cast<std::size_t>(cells.x) * static_cast<std::size_t>(cells.y);
    proxies_.reserve(colliders);
    // Refit drops every id, so the live proxies are filed again below and get placements that fit
    // the new cells.
    grid_.Refit(cellSize, cellZero, cells);
    OrderFreeSlots();
    for (std::uint32_t id = 0; id < proxies_.size(); ++id) {
        // The bounds may be older than a queued move; Sync later moves such an id on from the
        // placement stored here.
        if (proxies_[id].collider) proxies_[id].placement = grid_.Insert(id, proxies_[id].bounds);
    }
    gridStale_ = false;
}

void PhysicsWorld::BeginRelease() {
    // A count rather than a flag, so releases may nest; ids are taken out of the grid singly again
    // once it is back at zero.
    ++releasing_;
}

void PhysicsWorld::EndRelease() {
    if (releasing_ > 0) --releasing_;
}

void PhysicsWorld::RefileAll() {
    // The grid has to be emptied before the slots are ordered, since it may still hold ids that
    // are about to be cut off or reused.
    grid_.Empty();
    OrderFreeSlots();
    for (std::uint32_t id = 0; id < proxies_.size(); ++id) {
        if (proxies_[id].collider) proxies_[id].placement = grid_.Insert(id, proxies_[id].bounds);
    }
    gridStale_ = false;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.registered_) return;
    collider.registered_ = true;
    // A serial identifies one registration. Ids cannot do so, as slots are reused.
    Register(collider, nextSerial_++);
}

void PhysicsWorld::Register(Collider& collider, std::uint64_t serial) {
    // One proxy per box, each linked to the next; the collider knows the first.
    const Transform* transform = collider.transform();
    std::uint64_t version = transform->worldVersion();
    int next = -1;
    // Going from the last box to the first makes the chain run forwards: three boxes take slots
    // for box 2, 1 and 0, and proxy_ ends at box 0, linked to 1, then 2. A collider without boxes
    // keeps -1.
    for (std::size_t box = collider.boxCount(); box-- > 0;) {
        std::uint32_t id = TakeSlot();
        // The reference is good only until the next TakeSlot, which may grow proxies_ and move its
        // elements.
        Proxy& proxy = proxies_[id];
        proxy.collider = &collider;
        proxy.object = collider.gameObject();
        proxy.transform = transform;
        proxy.serial = serial;
        proxy.boxIndex = box;
        proxy.next = next;
        proxy.version = version;
        proxy.box = collider.WorldBox(PoseOf(*transform, version), box);
        proxy.bounds = proxy.box.bounds();
        proxy.aligned = proxy.box.isAxisAligned();
        proxy.placement = grid_.Insert(id, proxy.bounds);
        SetTriggerFlag(id, collider.isTrigger());
        next = static_cast<int>(id);
    }
    collider.proxy_ = next;
    if (!transform->isStatic()) collider.Watch(*collider.transform());
}

void PhysicsWorld::OrderFreeSlots() {
    // Slots left in the order a level gave them back would scatter the next level's proxies
    // over the list; lowest first, and the free end dropped, it is filled in order as a first
    // level is.
    // Sorted through a bit per slot, so the proxies themselves are not read.
    std::vector<bool> free(proxies_.size(), false);
    for (std::uint32_t id : freeSlots_) free[id] = true;
    std::size_t used = proxies_.size();
    while (used > 0 && free[used - 1]) --used;
    proxies_.resize(used);
    freeSlots_.clear();
    // Pushed highest first because TakeSlot takes from the back. With slots 0 to 5 and 1, 3 and 5
    // free, slot 5 is cut off, freeSlots_ becomes 3, 1 and the next slot taken is 1.
    for (std::size_t id = used; id-- > 0;) {
        if (free[id]) freeSlots_.push_back(static_cast<std::uint32_t>(id));
    }
}

std::uint32_t PhysicsWorld::TakeSlot() {
    if (freeSlots_.empty()) {
        proxies_.emplace_back();
        return static_cast<std::uint32_t>(proxies_.size() - 1);
    }
    std::uint32_t id = freeSlots_.back();
    freeSlots_.pop_back();
    // A reused slot must not inherit the old trigger flag, or SetTriggerFlag would see no change
    // and leave the id out of triggers_.
    proxies_[id] = Proxy{};
    return id;
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.registered_ = false;
    Unregister(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    for (int at = collider.proxy_; at >= 0;) {
        auto id = static_cast<std::uint32_t>(at);
        at = proxies_[id].next;
        // This takes the id out of triggers_ while the slot is still its own.
        SetTriggerFlag(id, false);
        // A level released at once leaves its ids behind: the grid is filled anew after.
        if (releasing_ > 0) {
            gridStale_ = true;
        } else {
            grid_.Remove(id, proxies_[id].placement);
        }
        // A null collider marks the slot as free; the loops that refill the grid skip it.
        proxies_[id].collider = nullptr;
        freeSlots_.push_back(id);
    }
    collider.proxy_ = -1;
    collider.StopWatching();
    if (collider.moveQueued_) {
        // moveQueued_ is true just while the collider is in moved_, so the search finds it. Left
        // in the list, the pointer could outlive the collider and Sync would follow it.
        moved_.erase(std::find(moved_.begin(), moved_.end(), &collider));
        collider.moveQueued_ = false;
    }
}

void PhysicsWorld::Moved(Collider& collider) {
    if (collider.moveQueued_) return;
    collider.moveQueued_ = true;
    moved_.push_back(&collider);
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (!collider.registered_) return;
    // The chain's length is the number of boxes filed last time. If it is zero there is no proxy
    // to read the old serial from, and a new one is drawn.
    std::size_t boxes = 0;
    for (int at = collider.proxy_; at >= 0; at = proxies_[static_cast<std::uint32_t>(at)].next)
        ++boxes;
    if (boxes != collider.boxCount()) {
        // Boxes came or went: filed again, as the same collider for the trigger pairs.
        std::uint64_t serial = boxes > 0
                                   ? proxies_[static_cast<std::uint32_t>(collider.proxy_)].serial
                                   : nextSerial_++;
        Unregister(collider);
        Register(collider, serial);
        return;
    }
    // With the same number of boxes, each proxy keeps its slot and serial. It is reshaped even at
    // an unchanged version, as the box itself may differ.
    std::uint64_t version = collider.transform()->worldVersion();
    for (int at = collider.proxy_; at >= 0; at = proxies_[static_cast<std::uint32_t>(at)].next) {
        auto id = static_cast<std::uint32_t>(at);
        Reshape(id, version);
        SetTriggerFlag(id, collider.isTrigger());
    }
}

void PhysicsWorld::Reshape(std::uint32_t id, std::uint64_t version) {
    Proxy& proxy = proxies_[id];
    proxy.box = proxy.collider->WorldBox(PoseOf(*proxy.transform, version), proxy.boxIndex);
    proxy.bounds = proxy.box.bounds();
    proxy.aligned = proxy.box.isAxisAligned();
    proxy.version = version;
    // Move needs the placement the id was last filed with, so the old one is passed in and
    // replaced by the result.
    proxy.placement = grid_.Move(id, proxy.placement, proxy.bounds);
}

// The result refers to the one cached pose, so a call for another transform or version overwrites
// it.
const WorldPose& PhysicsWorld::PoseOf(const Transform& transform, std::uint64_t version) {
    // The colliders of one object register one after another: one walk up its parents.
    if (&transform != posed_ || version != posedVersion_) {
        pose_ = WorldPose::Of(transform);
        posed_ = &transform;
        posedVersion_ = version;
    }
    return pose_;
}

void PhysicsWorld::SetTriggerFlag(std::uint32_t id, bool isTrigger) {
    Proxy& proxy = proxies_[id];
    // Returning on no change keeps each trigger in triggers_ once, and means that the search below
    // finds the id.
    if (proxy.isTrigger == isTrigger) return;
    proxy.isTrigger = isTrigger;
    if (isTrigger) {
        triggers_.push_back(id);
    } else {
        triggers_.erase(std::find(triggers_.begin(), triggers_.end(), id));
    }
}

void PhysicsWorld::Sync() {
    // Refilling comes first, so that the moves below start from placements that match the grid.
    if (gridStale_) RefileAll();
    for (Collider* collider : moved_) {
        collider->moveQueued_ = false;
        std::uint64_t version = collider->transform()->worldVersion();
        for (int at = collider->proxy_; at >= 0;) {
            auto id = static_cast<std::uint32_t>(at);
            // A collider refreshed after it was queued already has this version and needs no
            // second reshaping.
            if (proxies_[id].version != version) Reshape(id, version);
            at = proxies_[id].next;
        }
    }
    moved_.clear();
}

// ---- ray casts ----

bool PhysicsWorld::Accepts(const Proxy& proxy, const RayQuery& query) const {
    if (proxy.isTrigger && !query.hitTriggers) return false;
    int layer = proxy.object->layer;
    // The range is checked before the shift, since shifting by a negative or too large amount is
    // undefined. Layer 3 tests the bit of value 8.
    return layer >= 0 && layer < Layers::Count && (query.layerMask & (1u << layer)) != 0;
}

std::optional<RaycastHit> PhysicsWorld::HitOf(std::uint32_t id, const RayQuery& query,
                                              float reach) {
    Proxy& proxy = proxies_[id];
    // A box filed in several cells comes up once per cell; the mark lets only its first visit in a
    // query through.
    if (proxy.mark == queryMark_) return std::nullopt;
    proxy.mark = queryMark_;
    // An aligned box equals its bounds, so the cheaper test gives the exact answer for it.
    auto entry = proxy.aligned ? OrientedBox::RaycastAligned(proxy.bounds, query.origin,
                                                             query.direction, reach)
                               : proxy.box.Raycast(query.origin, query.direction, reach);
    if (!entry || !Accepts(proxy, query)) return std::nullopt;
    return RaycastHit{proxy.collider, query.origin + query.direction * entry->distance,
                      entry->normal, entry->distance};
}

// Visits the big shapes first and then the cells in the order the ray crosses them, asking
// doneBefore after each filled cell whether to stop. An id may be visited more than once, so the
// visitor has to skip repeats, as HitOf does.
template <class Visit, class Done>
void PhysicsWorld::ForEachAlongRay(const RayQuery& query, Visit visit, Done doneBefore) {
    Sync();
    // A new mark makes every proxy unvisited at once, without a pass over them to reset it.
    ++queryMark_;
    for (std::uint32_t id : grid_.large()) visit(id);
    grid_.Traverse(query.origin, query.direction, query.maxDistance,
                   [&](const ColliderGrid::Bucket& bucket, float exitDistance) {
                       for (std::uint32_t id : bucket) visit(id);
                       return !doneBefore(exitDistance);
                   });
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const RayQuery& query) {
    std::optional<RaycastHit> nearest;
    auto consider = [&](std::uint32_t id) {
        // Each hit shortens the reach for the boxes after it, so whatever HitOf returns is no
        // further than the nearest so far. At an equal distance the later box replaces the
        // earlier.
        float reach = nearest ? nearest->distance : query.maxDistance;
        if (auto hit = HitOf(id, query, reach)) nearest = hit;
    };
    // Cells further along cannot hold anything nearer than a hit inside the current one.
    auto found = [&](float exitDistance) { return nearest && nearest->distance <= exitDistance; };
    // A box can be found in one cell and hit in a later one. With a hit at 4.2 and an exit at 3.5
    // the walk goes on, since the next cell may hold something at 3.8; it stops once an exit
    // reaches 4.2.
    ForEachAlongRay(query, consider, found);
    return nearest;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const RayQuery& query) {
    std::vector<RaycastHit> hits;
    auto collect = [&](std::uint32_t id) {
        // The reach stays at its full length, and each box gives a hit of its own, so a collider
        // of several boxes may appear several times.
        if (auto hit = HitOf(id, query, query.maxDistance)) hits.push_back(*hit);
    };
    ForEachAlongRay(query, collect, [](float) { return false; });
    return hits;
}

// ---- trigger volumes ----

void PhysicsWorld::StepTriggers() {
    std::vector<TriggerTracker::Contact> contacts;
    // Without triggers the moves stay queued for the next query, but the tracker is still updated,
    // with no contacts.
    if (!triggers_.empty()) {
        Sync();
        for (std::uint32_t id : triggers_) CollectContacts(id, contacts);
    }
    triggerTracker_.Update(std::move(contacts));
}

void PhysicsWorld::CollectContacts(std::uint32_t triggerId,
                                   std::vector<TriggerTracker::Contact>& out) {
    // Each trigger gets a mark of its own, so a box already met by one trigger can be met by the
    // next.
    ++queryMark_;
    Proxy& trigger = proxies_[triggerId];
    // Marked beforehand, the trigger is passed over when its own id comes up in the grid.
    trigger.mark = queryMark_;
    auto visit = [&](std::uint32_t id) {
        Proxy& other = proxies_[id];
        if (other.mark == queryMark_) return;
        other.mark = queryMark_;
        if (other.object == trigger.object) return;
        // The cheap test on the bounds spares most distant boxes the full separating axis test.
        if (!trigger.bounds.Intersects(other.bounds) || !trigger.box.Overlaps(other.box)) return;
        // Two triggers meet from both sides; either way the pair reads the same.
        bool swap = other.isTrigger && other.serial < trigger.serial;
        const Proxy& first = swap ? other : trigger;
        const Proxy& second = swap ? trigger : other;
        // Triggers with serials 5 and 9 give the pair 5, 9 from either side, so it is listed
        // twice. A collider of several boxes also adds one equal pair per box touched, so the list
        // may hold duplicates.
        out.push_back({first.collider, second.collider, {first.serial, second.serial}});
    };
    // Big shapes are filed in no cell, so the search of nearby cells alone would miss them.
    for (std::uint32_t id : grid_.large()) visit(id);
    grid_.ForEachNear(trigger.bounds, visit);
}

}  // namespace satchel
