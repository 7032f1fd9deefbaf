#pragma once
// The shape a game object shows to ray casts and trigger volumes.

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/TransformWatcher.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/WorldPose.h"

namespace satchel {

/// A component that makes its object solid to ray casts or, as a trigger, a volume that
/// reports colliders entering it. It is known to the physics while it is enabled on an
/// active object, and it follows its object's transform.
class Collider : public Component, public TransformWatcher {
public:
    /// Whether this is a trigger volume rather than a solid shape.
    bool isTrigger() const { return isTrigger_; }
    /// Makes this a trigger volume (true) or a solid shape (false).
    void SetIsTrigger(bool value);

    /// How many boxes make the shape.
    virtual std::size_t boxCount() const { return 1; }
    /// The shape's first box in world space, from the transform as it stands now.
    OrientedBox WorldBox() const;
    /// A box of the shape in world space for its transform's pose (read once for all the
    /// boxes of an object).
    virtual OrientedBox WorldBox(const WorldPose& pose, std::size_t index) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    /// Queues the collider's shape to be refreshed before the next query.
    void OnTransformMoved() final;

protected:
    /// Lets the physics know that the shape changed without the transform moving.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    int proxy_ = -1;  // slot of the first box in the physics world while registered
    bool registered_ = false;
    bool moveQueued_ = false;  // in the physics world's list of moved colliders
    bool isTrigger_ = false;
};

}  // namespace satchel
