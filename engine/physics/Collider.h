#pragma once
// The shape a game object shows to ray casts and trigger volumes.

#include "engine/core/Component.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/WorldPose.h"

namespace satchel {

/// A component that makes its object solid to ray casts or, as a trigger, a volume that
/// reports colliders entering it. It is known to the physics while it is enabled on an
/// active object, and it follows its object's transform.
class Collider : public Component {
public:
    /// Whether this is a trigger volume rather than a solid shape.
    bool isTrigger() const { return isTrigger_; }
    /// Makes this a trigger volume (true) or a solid shape (false).
    void SetIsTrigger(bool value);

    /// The shape in world space, from the transform as it stands now.
    OrientedBox WorldBox() const;
    /// The shape in world space for its transform's pose (read once for all the colliders of
    /// an object).
    virtual OrientedBox WorldBox(const WorldPose& pose) const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    /// Lets the physics know that the shape changed without the transform moving.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    int proxy_ = -1;  // slot in the physics world while registered
    bool isTrigger_ = false;
};

}  // namespace satchel
