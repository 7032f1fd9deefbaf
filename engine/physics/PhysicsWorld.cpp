#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace satchel {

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
    movers_.clear();
    posed_ = nullptr;
    grid_ = ColliderGrid();
    triggerTracker_.Clear();
    Physics::queriesHitTriggers = true;
}

// ---- registration ----

void PhysicsWorld::FitGrid(Vec3 cellZero, float cellSize, std::size_t colliders) {
    proxies_.reserve(colliders);
    movers_.reserve(colliders);
    ColliderGrid fitted(cellSize, cellZero);
    // A block fills one cell and a floor's slab two layers of them; a level is about half
    // floor, so half as many cells again as blocks.
    fitted.Reserve(colliders + colliders / 2);
    for (std::uint32_t id = 0; id < proxies_.size(); ++id) {
        if (proxies_[id].collider) proxies_[id].placement = fitted.Insert(id, proxies_[id].bounds);
    }
    grid_ = std::move(fitted);
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.proxy_ >= 0) return;
    std::uint32_t id;
    if (freeSlots_.empty()) {
        id = static_cast<std::uint32_t>(proxies_.size());
        proxies_.emplace_back();
    } else {
        id = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Proxy& proxy = proxies_[id];
    proxy = Proxy{};
    proxy.collider = &collider;
    proxy.object = collider.gameObject();
    proxy.transform = collider.transform();
    proxy.serial = nextSerial_++;
    proxy.version = proxy.transform->worldVersion();
    proxy.box = collider.WorldBox(PoseOf(*proxy.transform, proxy.version));
    proxy.bounds = proxy.box.bounds();
    proxy.aligned = proxy.box.isAxisAligned();
    proxy.placement = grid_.Insert(id, proxy.bounds);
    collider.proxy_ = static_cast<int>(id);
    SetTriggerFlag(id, collider.isTrigger());
    if (!proxy.transform->isStatic()) AddMover(id);
}

void PhysicsWorld::AddMover(std::uint32_t id) {
    proxies_[id].mover = static_cast<int>(movers_.size());
    movers_.push_back(id);
}

void PhysicsWorld::RemoveMover(std::uint32_t id) {
    int index = proxies_[id].mover;
    if (index < 0) return;
    std::uint32_t last = movers_.back();
    movers_[static_cast<size_t>(index)] = last;
    proxies_[last].mover = index;
    movers_.pop_back();
    proxies_[id].mover = -1;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.proxy_ < 0) return;
    auto id = static_cast<std::uint32_t>(collider.proxy_);
    SetTriggerFlag(id, false);
    RemoveMover(id);
    grid_.Remove(id, proxies_[id].placement);
    proxies_[id] = Proxy{};
    freeSlots_.push_back(id);
    collider.proxy_ = -1;
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider.proxy_ < 0) return;
    auto id = static_cast<std::uint32_t>(collider.proxy_);
    Reshape(id, collider.transform()->worldVersion());
    SetTriggerFlag(id, collider.isTrigger());
}

void PhysicsWorld::Reshape(std::uint32_t id, std::uint64_t version) {
    Proxy& proxy = proxies_[id];
    proxy.box = proxy.collider->WorldBox(PoseOf(*proxy.transform, version));
    proxy.bounds = proxy.box.bounds();
    proxy.aligned = proxy.box.isAxisAligned();
    proxy.version = version;
    proxy.placement = grid_.Move(id, proxy.placement, proxy.bounds);
}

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
    if (proxy.isTrigger == isTrigger) return;
    proxy.isTrigger = isTrigger;
    if (isTrigger) {
        triggers_.push_back(id);
    } else {
        triggers_.erase(std::find(triggers_.begin(), triggers_.end(), id));
    }
}

void PhysicsWorld::Sync() {
    // Transform stamps come from one clock: when it has not moved, no transform has.
    std::uint64_t latest = Transform::latestVersion();
    if (latest == syncedVersion_) return;
    syncedVersion_ = latest;
    for (size_t i = 0; i < movers_.size();) {
        std::uint32_t id = movers_[i];
        const Proxy& proxy = proxies_[id];
        std::uint64_t version = proxy.transform->worldVersion();
        if (version != proxy.version) Reshape(id, version);
        // A block made static after it registered is filed where it now stands, for good.
        if (proxy.transform->isStatic()) {
            RemoveMover(id);
        } else {
            ++i;
        }
    }
}

// ---- ray casts ----

bool PhysicsWorld::Accepts(const Proxy& proxy, const RayQuery& query) const {
    if (proxy.isTrigger && !query.hitTriggers) return false;
    int layer = proxy.object->layer;
    return layer >= 0 && layer < Layers::Count && (query.layerMask & (1u << layer)) != 0;
}

std::optional<RaycastHit> PhysicsWorld::HitOf(std::uint32_t id, const RayQuery& query,
                                              float reach) {
    Proxy& proxy = proxies_[id];
    if (proxy.mark == queryMark_) return std::nullopt;
    proxy.mark = queryMark_;
    auto entry = proxy.aligned ? OrientedBox::RaycastAligned(proxy.bounds, query.origin,
                                                             query.direction, reach)
                               : proxy.box.Raycast(query.origin, query.direction, reach);
    if (!entry || !Accepts(proxy, query)) return std::nullopt;
    return RaycastHit{proxy.collider, query.origin + query.direction * entry->distance,
                      entry->normal, entry->distance};
}

template <class Visit, class Done>
void PhysicsWorld::ForEachAlongRay(const RayQuery& query, Visit visit, Done doneBefore) {
    Sync();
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
        float reach = nearest ? nearest->distance : query.maxDistance;
        if (auto hit = HitOf(id, query, reach)) nearest = hit;
    };
    // Cells further along cannot hold anything nearer than a hit inside the current one.
    auto found = [&](float exitDistance) { return nearest && nearest->distance <= exitDistance; };
    ForEachAlongRay(query, consider, found);
    return nearest;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const RayQuery& query) {
    std::vector<RaycastHit> hits;
    auto collect = [&](std::uint32_t id) {
        if (auto hit = HitOf(id, query, query.maxDistance)) hits.push_back(*hit);
    };
    ForEachAlongRay(query, collect, [](float) { return false; });
    return hits;
}

// ---- trigger volumes ----

void PhysicsWorld::StepTriggers() {
    std::vector<TriggerTracker::Contact> contacts;
    if (!triggers_.empty()) {
        Sync();
        for (std::uint32_t id : triggers_) CollectContacts(id, contacts);
    }
    triggerTracker_.Update(std::move(contacts));
}

void PhysicsWorld::CollectContacts(std::uint32_t triggerId,
                                   std::vector<TriggerTracker::Contact>& out) {
    ++queryMark_;
    Proxy& trigger = proxies_[triggerId];
    trigger.mark = queryMark_;
    auto visit = [&](std::uint32_t id) {
        Proxy& other = proxies_[id];
        if (other.mark == queryMark_) return;
        other.mark = queryMark_;
        if (other.object == trigger.object) return;
        if (!trigger.bounds.Intersects(other.bounds) || !trigger.box.Overlaps(other.box)) return;
        // Two triggers meet from both sides; either way the pair reads the same.
        bool swap = other.isTrigger && other.serial < trigger.serial;
        const Proxy& first = swap ? other : trigger;
        const Proxy& second = swap ? trigger : other;
        out.push_back({first.collider, second.collider, {first.serial, second.serial}});
    };
    for (std::uint32_t id : grid_.large()) visit(id);
    grid_.ForEachNear(trigger.bounds, visit);
}

}  // namespace satchel
