#pragma once
// Scene objects carrying one box collider, as the physics tests build them.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"

namespace satchel::testing {

/// The pose and shape of a test box.
struct BoxShape {
    Vec3 position{};
    Vec3 eulerAngles{};
    Vec3 scale = Vec3::one();
    bool isTrigger = false;
};

/// Creates an object with a box collider (a unit cube in local space) at the given pose.
inline BoxCollider* MakeBox(const std::string& name, const BoxShape& shape,
                            Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(shape.position);
    object->transform()->SetLocalRotation(Quat::Euler(shape.eulerAngles));
    object->transform()->SetLocalScale(shape.scale);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetIsTrigger(shape.isTrigger);
    return box;
}

}  // namespace satchel::testing
