/*
 * Stores each pose relative to the parent and works out world values by walking up the chain on
 * each reading. World setters convert to local space and go through the local setters, which
 * refuse static transforms and then call Touch. Touch takes a new stamp from the shared clock and
 * pushes it down the subtree, telling watchers on the way. Hierarchy changes keep the parent
 * pointer and the parent's child list in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace satchel {

namespace {

// One clock for all transforms, so that the newest stamp up a chain tells of any change.
std::uint64_t changeClock = 0;

}  // namespace

// Only this transform gets a new version_; those below get the stamp as worldVersion_ alone, since
// their local pose is unchanged.
void Transform::Touch() {
    version_ = ++changeClock;
    StampWorld(version_);
}

Transform::~Transform() {
    while (watchers_) watchers_->StopWatching();
}

void Transform::StampWorld(std::uint64_t stamp) {
    // Pushed down at each change, so that the many readings per frame (renderers, colliders,
    // icons) take one load instead of a walk up the parents.
    worldVersion_ = stamp;
    // The next link is read after the callback, so a callback must not end its own watch: that
    // clears the link and the remaining watchers would go untold.
    for (TransformWatcher* watcher = watchers_; watcher; watcher = watcher->nextWatcher_)
        watcher->OnTransformMoved();
    for (Transform* child : children_) child->StampWorld(stamp);
}

std::uint64_t Transform::latestVersion() {
    return changeClock;
}

// Marks the children present now; one attached later keeps its own flag.
void Transform::MarkStatic() {
    static_ = true;
    for (Transform* child : children_) child->MarkStatic();
}

bool Transform::RefusedAsStatic() const {
    if (!static_) return false;
    Log::Warning("'" + gameObject()->name + "' is static and stays where it stands");
    return true;
}

void Transform::SetLocalPosition(Vec3 p) {
    if (RefusedAsStatic()) return;
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(Quat q) {
    if (RefusedAsStatic()) return;
    localRotation_ = q.normalized();
    Touch();
}

void Transform::SetLocalScale(Vec3 s) {
    if (RefusedAsStatic()) return;
    localScale_ = s;
    Touch();
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? Quat::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    return localToWorldMatrix().Inverse().MultiplyPoint3x4(p);
}

void Transform::Rotate(Vec3 eulerDegrees) {
    SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees));
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    Vec3 direction = worldTarget - position();
    // A target at this very position gives no direction, so the rotation is left alone.
    if (direction.sqrMagnitude() > 0.0f) SetRotation(Quat::LookRotation(direction, worldUp));
}

// Does not stamp the change or check for static: SetParent does both itself, and destruction can
// still detach static objects.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Searched from the back: levels are torn down and rebuilt youngest child first.
    auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base is one element further on. With A, B, C and this being B,
    // it.base() is C and std::next(it).base() is B.
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // A parent from this transform's own subtree would close a loop, and the walks up the chain
    // would never end.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this)))
        return;
    if (RefusedAsStatic()) return;
    // Activity and world pose depend on the current parent, so they are read before the links
    // change.
    bool wasActive = gameObject()->activeInHierarchy();
    Vec3 worldPosition = position();
    Quat worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    Transform* previousParent = parent_;
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    gameObject()->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3::one();
        // World scale 6 under a parent scale of 2 gives local 3; a parent scale of zero leaves the
        // value undivided.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
    // Without worldPositionStays no setter has run, so this is what stamps the change of parent.
    Touch();
    OnParentChanged(previousParent, worldPositionStays);
    gameObject()->OnHierarchyActiveMayHaveChanged(wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Goes down one name at a time: "Arm/Hand" looks for Arm among the children, then Hand among
// Arm's. The first child of a matching name is taken without trying its namesakes later. An empty
// path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject()->name == head) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after removal, so the highest index is the last place: moving A to 2 in A, B, C
    // gives B, C, A. SetAsLastSibling relies on this, as childCount is one too many.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    Touch();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() : 0);
}

}  // namespace satchel
