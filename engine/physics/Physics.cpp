/*
 * Checks and normalises the arguments of a ray cast before handing them to the single
 * PhysicsWorld, and passes level set-up and release straight on to it. A ray that MakeQuery turns
 * down gives an empty result without reaching the world.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace satchel {

namespace {

// The query as the physics world runs it, or nothing for a ray that cannot hit anything
// (no direction, no length).
std::optional<PhysicsWorld::RayQuery> MakeQuery(Vec3 origin, Vec3 direction, float maxDistance,
                                                unsigned layerMask,
                                                QueryTriggerInteraction triggers) {
    float length = direction.magnitude();
    // The negated comparisons also turn down NaN, which fails every comparison. An infinite
    // maxDistance passes, but an infinite direction would divide into NaN.
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) return std::nullopt;
    bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                           ? Physics::queriesHitTriggers
                           : triggers == QueryTriggerInteraction::Collide;
    // With a unit direction, distances along the ray are world units: direction (0, 0, 5) with
    // maxDistance 2 reaches 2 units, not 10.
    return PhysicsWorld::RayQuery{origin, direction / length, maxDistance, layerMask, hitTriggers};
}

}  // namespace

void Physics::FitGridToLevel(Vec3 cellZero, float cellSize, Vec2Int cells) {
    PhysicsWorld::Get().FitGrid(cellZero, cellSize, cells);
}

void Physics::BeginLevelRelease() {
    PhysicsWorld::Get().BeginRelease();
}

void Physics::EndLevelRelease() {
    PhysicsWorld::Get().EndRelease();
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           unsigned layerMask, QueryTriggerInteraction triggers) {
    auto query = MakeQuery(origin, direction, maxDistance, layerMask, triggers);
    // An empty query must stop here, since dereferencing it below would be undefined.
    if (!query) return std::nullopt;
    return PhysicsWorld::Get().Raycast(*query);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            unsigned layerMask, QueryTriggerInteraction triggers) {
    auto query = MakeQuery(origin, direction, maxDistance, layerMask, triggers);
    if (!query) return {};
    return PhysicsWorld::Get().RaycastAll(*query);
}

}  // namespace satchel
