#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace satchel {

void Collider::SetIsTrigger(bool value) {
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::ShapeChanged() {
    if (proxy_ >= 0) PhysicsWorld::Get().Refresh(*this);
}

}  // namespace satchel
