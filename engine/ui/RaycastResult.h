#pragma once
// A UI object found under a screen point.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// The object of a graphic hit by the pointer, and where.
struct RaycastResult {
    /// The object hit; empty when nothing was hit (or it has been destroyed since).
    Ref<GameObject> gameObject;
    /// The point that was tested.
    Vec2 screenPosition;
    /// Place in drawing order (higher is drawn later, on top).
    int depth = -1;
};

}  // namespace satchel
