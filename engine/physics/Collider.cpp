/*
 * Passes one collider's life on to the physics world: enabling adds it, disabling removes it, a
 * transform move is queued, and a changed shape or trigger flag asks for a refresh.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace satchel {

void Collider::SetIsTrigger(bool value) {
    isTrigger_ = value;
    ShapeChanged();
}

OrientedBox Collider::WorldBox() const {
    return WorldBox(WorldPose::Of(*transform()), 0);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnTransformMoved() {
    PhysicsWorld::Get().Moved(*this);
}

void Collider::ShapeChanged() {
    PhysicsWorld::Get().Refresh(*this);
}

}  // namespace satchel
