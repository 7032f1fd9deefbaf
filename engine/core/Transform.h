#pragma once
// Position, rotation and scale of a game object in its parent's space, and the hierarchy.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TransformWatcher.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// The place of a game object: local pose relative to the parent, and its children.
class Transform : public Component {
public:
    Transform() = default;
    /// Ends the watches still on it.
    ~Transform() override;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    /// World-space position.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    /// World-space rotation.
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    /// Approximate world scale (product of the local scales up the hierarchy).
    Vec3 lossyScale() const;
    /// Sets world position and rotation together.
    void SetPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    /// Local-to-world matrix.
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vec3 InverseTransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(rotation()) * d; }
    /// Turns by Euler angles in local space.
    void Rotate(Vec3 eulerDegrees);
    /// Turns so that forward points at the target.
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::up());

    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the object keeps its world pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    /// The top of this hierarchy.
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    /// A descendant by a path of names separated by '/', or nullptr.
    Transform* Find(std::string_view path) const;
    /// True when this is the other transform or below it.
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    /// Fixes this transform and every one below it where they stand, for level geometry that
    /// never moves: later changes of their pose or parent are refused with a warning, so the
    /// physics may compute their shapes once. Their parents must not move either.
    void MarkStatic();
    /// Whether MarkStatic fixed this transform.
    bool isStatic() const { return static_; }

    /// Stamp of the latest change to this transform's local pose, parent or sibling order.
    std::uint64_t version() const { return version_; }
    /// Stamp of the latest change that moved this transform in the world (its own or an
    /// ancestor's); compare with an earlier reading to learn whether it moved.
    std::uint64_t worldVersion() const { return worldVersion_; }
    /// Stamp of the latest change to any transform: while it stays the same, nothing moved.
    static std::uint64_t latestVersion();

protected:
    /// Lets subclasses (rect transforms) react to a change of parent, knowing the parent it
    /// had and whether the world pose was kept.
    virtual void OnParentChanged(Transform* /*previousParent*/, bool /*worldPositionStays*/) {}
    void Touch();

private:
    friend class GameObject;
    friend class World;
    friend class TransformWatcher;
    void DetachFromParent();
    bool RefusedAsStatic() const;
    void StampWorld(std::uint64_t stamp);

    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t version_ = 0;
    std::uint64_t worldVersion_ = 0;  // the newest version_ of this one and its ancestors
    bool static_ = false;
    TransformWatcher* watchers_ = nullptr;  // told when this moves, newest first
};

}  // namespace satchel
