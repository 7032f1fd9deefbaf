/*
 * Derives a rectangle from its shape (anchors, pivot, size delta) and the parent's rectangle. The
 * shape and the inherited local position are the state; the rectangle, anchored position and
 * offsets are recomputed from them on request. Shape setters end in Reshape, which reads the
 * anchored position under the old shape, stores the new one, restores the position and then lets
 * FollowRect carry the change down to the children. Size changes met on the way are reported to
 * the LayoutRebuilder.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/LayoutRebuilder.h"

namespace satchel {

namespace {

float& Along(Vec2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

Vec2 Times(Vec2 a, Vec2 b) {
    return Vec2::Scale(a, b);
}

}  // namespace

Rect RectTransform::RectIn(const Shape& shape, const Rect& parent) {
    // For a parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 10, the width is 200 *
    // 0.5 + 10 = 110; a pivot of 0.5 then puts the left edge at -55.
    Vec2 size = Times(parent.size(), shape.anchorMax - shape.anchorMin) + shape.sizeDelta;
    return {-shape.pivot.x * size.x, -shape.pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(const Shape& shape, const Rect& parent) {
    // With anchors 0 and 1 and a pivot of 0.25 the blend is 0.25, a quarter of the way along the
    // parent.
    Vec2 blend = shape.anchorMin + Times(shape.anchorMax - shape.anchorMin, shape.pivot);
    return parent.min() + Times(parent.size(), blend);
}

Rect RectTransform::RectOf(const Transform* transform) {
    auto* rect = dynamic_cast<const RectTransform*>(transform);
    return rect ? rect->rect() : Rect{};
}

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::rect() const {
    return RectIn(shape_, RectOf(parent()));
}

Vec2 RectTransform::AnchoredIn(const Rect& parent) const {
    Vec3 p = localPosition();
    return Vec2(p.x, p.y) - AnchorReference(shape_, parent);
}

Vec2 RectTransform::anchoredPosition() const {
    return AnchoredIn(RectOf(parent()));
}

void RectTransform::PlaceAt(Vec2 anchored, const Rect& parent) {
    Vec2 at = AnchorReference(shape_, parent) + anchored;
    Vec3 now = localPosition();
    // Skips the write when nothing moves, and keeps z, which anchors do not govern.
    if (now.x != at.x || now.y != at.y) SetLocalPosition({at.x, at.y, now.z});
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    PlaceAt(value, RectOf(parent()));
}

void RectTransform::Reshape(const Shape& next) {
    if (next == shape_) return;
    Rect parent = RectOf(this->parent());
    // Must be read before shape_ changes, because the anchor reference point depends on the
    // anchors and the pivot.
    Vec2 anchored = AnchoredIn(parent);
    Rect before = rect();
    shape_ = next;
    PlaceAt(anchored, parent);
    // Called whatever PlaceAt did, since a new size alone can leave the local position as it was.
    Touch();
    FollowRect(before);
}

void RectTransform::FollowRect(const Rect& before) {
    Rect now = rect();
    // Descendants depend on this rectangle only through its value, so an unchanged one ends the
    // recursion here.
    if (now == before) return;
    for (Transform* child : children()) {
        auto* c = dynamic_cast<RectTransform*>(child);
        if (!c) continue;
        // The child's rectangle is already derived from the new parent rectangle, so its former
        // one has to be rebuilt from `before` for the next level down.
        Rect childBefore = RectIn(c->shape_, before);
        c->PlaceAt(c->AnchoredIn(before), now);
        c->FollowRect(childBefore);
    }
    // A pivot change shifts the rectangle without resizing it and needs no new layout.
    if (now.size() != before.size()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetAnchorMin(Vec2 value) {
    Shape next = shape_;
    next.anchorMin = value;
    Reshape(next);
}

void RectTransform::SetAnchorMax(Vec2 value) {
    Shape next = shape_;
    next.anchorMax = value;
    Reshape(next);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Shape next = shape_;
    next.anchorMin = min;
    next.anchorMax = max;
    Reshape(next);
}

void RectTransform::SetAnchorsKeepingPlace(Vec2 min, Vec2 max) {
    Vec2 parentSize = RectOf(parent()).size();
    // Both corners are measured from the parent's lower-left corner before the anchors move. In a
    // parent 200 wide, offsets -50 and 50 around an anchor at 0.5 give 50 and 150; with anchors 0
    // and 1 the offsets become 50 and -50.
    Vec2 low = Vec2::Scale(shape_.anchorMin, parentSize) + offsetMin();
    Vec2 high = Vec2::Scale(shape_.anchorMax, parentSize) + offsetMax();
    SetAnchors(min, max);
    SetOffsetMin(low - Vec2::Scale(min, parentSize));
    SetOffsetMax(high - Vec2::Scale(max, parentSize));
}

void RectTransform::SetPivot(Vec2 value) {
    Shape next = shape_;
    next.pivot = value;
    Reshape(next);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    Shape next = shape_;
    next.sizeDelta = value;
    Reshape(next);
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - Times(shape_.sizeDelta, shape_.pivot);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Times(shape_.sizeDelta, Vec2::one() - shape_.pivot);
}

void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 shift = value - offsetMin();
    // Moving the pivot by this share holds the opposite corner still. With size delta 100, pivot
    // 0.5 and the offset going from -50 to -30, the shift is 20: the pivot moves 10, the size
    // delta drops to 80 and offsetMax stays 50.
    Vec2 anchored = anchoredPosition() + Times(shift, Vec2::one() - shape_.pivot);
    SetSizeDelta(shape_.sizeDelta - shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 shift = value - offsetMax();
    Vec2 anchored = anchoredPosition() + Times(shift, shape_.pivot);
    SetSizeDelta(shape_.sizeDelta + shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Shape next = shape_;
    Vec2 parentSize = RectOf(parent()).size();
    Vec2 spread = shape_.anchorMax - shape_.anchorMin;
    // Takes off what the anchors already contribute: a length of 150 with anchors spanning half of
    // a 200 wide parent needs a size delta of 50.
    Along(next.sizeDelta, axis) = size - Along(parentSize, axis) * Along(spread, axis);
    Reshape(next);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    Shape next = shape_;
    Along(next.anchorMin, axis) = fromEnd ? 1.0f : 0.0f;
    Along(next.anchorMax, axis) = fromEnd ? 1.0f : 0.0f;
    Along(next.sizeDelta, axis) = size;
    Vec2 anchored = anchoredPosition();
    float pivot = Along(next.pivot, axis);
    // The pivot lies inside the rectangle, so its distance from the edge is the inset plus its
    // share of the size. From the right edge, inset 10, size 40 and pivot 0.5 give -30, covering
    // -50 to -10.
    Along(anchored, axis) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    Reshape(next);
    SetAnchoredPosition(anchored);
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vec3(r.x, r.y, 0), Vec3(r.x, r.y + r.height, 0), Vec3(r.x + r.width, r.y + r.height, 0),
            Vec3(r.x + r.width, r.y, 0)};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vec3, 4> corners = GetLocalCorners();
    Mat4 toWorld = localToWorldMatrix();
    for (Vec3& c : corners) c = toWorld.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::OnParentChanged(Transform* previousParent, bool worldPositionStays) {
    Rect oldParent = RectOf(previousParent);
    // Keeps the anchored position under the new parent; otherwise the local position is left alone
    // here.
    if (!worldPositionStays) PlaceAt(AnchoredIn(oldParent), RectOf(parent()));
    FollowRect(RectIn(shape_, oldParent));
    if (auto* old = dynamic_cast<RectTransform*>(previousParent))
        LayoutRebuilder::MarkLayoutForRebuild(old);
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

}  // namespace satchel
