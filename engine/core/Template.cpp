/*
 * Builds a template's objects, puts the root in place, and only then wakes them.
 */
#include "engine/core/Template.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace satchel {

namespace {

GameObject* BuildUnder(const Template& what, Transform* parent) {
    GameObject* root = what.Build(parent);
    // A builder may ignore the parent it was given; attaching here keeps the root's local pose.
    if (root && parent && root->transform()->parent() != parent)
        root->transform()->SetParent(parent, false);
    return root;
}

}  // namespace

GameObject* Instantiate(const Template& what, Transform* parent) {
    GameObject* root = BuildUnder(what, parent);
    if (root) World::Get().WakePending();
    return root;
}

GameObject* Instantiate(const Template& what, Vec3 position, Quat rotation, Transform* parent) {
    GameObject* root = BuildUnder(what, parent);
    if (!root) return nullptr;
    root->transform()->SetPositionAndRotation(position, rotation);
    // Waking comes after placing, so that Awake and OnEnable can read the final pose.
    World::Get().WakePending();
    return root;
}

}  // namespace satchel
