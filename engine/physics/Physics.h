#pragma once
// Ray casts against the colliders of the live scene objects.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/physics/RaycastHit.h"

namespace satchel {

/// Whether a query sees trigger volumes.
enum class QueryTriggerInteraction : std::int32_t {
    UseGlobal = 0,  // as Physics::queriesHitTriggers says
    Ignore = 1,     // never
    Collide = 2,    // always
};

/// Ray casts. A ray sees the colliders that are enabled on active objects whose layer is in
/// the mask; it never hits a box it starts inside.
class Physics {
public:
    /// Whether queries that use the global setting see trigger volumes.
    static inline bool queriesHitTriggers = true;
    /// A ray length without end.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Lays the physics' grid over a level about to be built: the world centre of its cell
    /// (0, 0), its cell size and its number of cells along x and z, so that each block fills
    /// one grid cell and the level's cells are kept in one array sized once for it.
    static void FitGridToLevel(Vec3 cellZero, float cellSize, Vec2Int cells);
    /// Between these two, colliders that leave (a level torn down at once) are not taken out
    /// of the grid one by one: before anything reads the grid again (or when the next level
    /// lays it anew) it is emptied and those that stay are filed again.
    static void BeginLevelRelease();
    static void EndLevelRelease();

    /// The nearest hit along the ray within maxDistance, or nothing.
    static std::optional<RaycastHit> Raycast(
        Vec3 origin, Vec3 direction, float maxDistance = Infinity,
        unsigned layerMask = Layers::DefaultRaycastMask,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every hit along the ray within maxDistance, one per collider, in no promised order.
    static std::vector<RaycastHit> RaycastAll(
        Vec3 origin, Vec3 direction, float maxDistance = Infinity,
        unsigned layerMask = Layers::DefaultRaycastMask,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace satchel
