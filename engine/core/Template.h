#pragma once
// Templates: named factories that build an object hierarchy, and Instantiate.

#include <functional>
#include <string>
#include <utility>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace satchel {

class GameObject;
class Transform;

/// A named factory for an object hierarchy: what a scene sets in a "template object" field.
class Template {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    /// False for an empty template field.
    explicit operator bool() const { return static_cast<bool>(build_); }
    const std::string& name() const { return name_; }
    /// Builds the hierarchy under the parent (nullptr: at the scene root).
    GameObject* Build(Transform* parent) const { return build_ ? build_(parent) : nullptr; }

private:
    std::string name_;
    Builder build_;
};

/// Builds the template under the parent keeping the template's own local pose;
/// the new objects wake before this returns. nullptr for an empty template.
GameObject* Instantiate(const Template& what, Transform* parent = nullptr);
/// Builds the template and places its root at a world position and rotation.
GameObject* Instantiate(const Template& what, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);

}  // namespace satchel
