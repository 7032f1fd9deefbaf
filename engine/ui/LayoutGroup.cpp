/*
 * Holds what layout groups share: choosing the children to place, keeping the totals of each axis,
 * and the arithmetic of padding and alignment. CalculateLayoutInput has the subclass work out an
 * axis, which it stores through SetLayoutInputForAxis; the size getters only return those totals,
 * so they are current only after that call. While enabled, the group is on LayoutRebuilder's watch
 * list, where a changed signature of its children marks it for rebuilding.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace satchel {

namespace {

using Axis = RectTransform::Axis;

bool IsHorizontal(Axis axis) {
    return axis == Axis::Horizontal;
}

}  // namespace

// The cast is unchecked, so the group must sit on an object whose transform is a RectTransform.
RectTransform& LayoutGroup::rectTransform() const {
    return *static_cast<RectTransform*>(transform());
}

void LayoutGroup::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(transform()))
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Watch(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unwatch(this);
    SetDirty();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform()->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect && child->gameObject()->activeInHierarchy() &&
            !LayoutUtility::IgnoresLayout(*rect))
            children.push_back(rect);
    }
    return children;
}

// Mixes each child's address and own active flag in sibling order, so a reorder changes the hash
// too. A child's sizes and ignoreLayout are not part of it; changing those needs SetDirty.
std::uint64_t LayoutGroup::ChildrenSignature() const {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (Transform* child : transform()->children()) {
        mix(reinterpret_cast<std::uintptr_t>(child));
        mix(child->gameObject()->activeSelf() ? 1 : 2);
    }
    return hash;
}

bool LayoutGroup::ChildrenChanged() const {
    return ChildrenSignature() != signature_;
}

void LayoutGroup::CalculateLayoutInput(Axis axis) {
    // A rebuild does the horizontal axis first, so one signature taken there stands for both
    // passes.
    if (IsHorizontal(axis)) signature_ = ChildrenSignature();
    CalculateAlongAxis(axis);
}

float LayoutGroup::LayoutMinSize(Axis axis) const {
    return TotalMinSize(axis);
}
float LayoutGroup::LayoutPreferredSize(Axis axis) const {
    return TotalPreferredSize(axis);
}
float LayoutGroup::LayoutFlexibleSize(Axis axis) const {
    return TotalFlexibleSize(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis) {
    totalMin_[Index(axis)] = min;
    totalPreferred_[Index(axis)] = preferred;
    totalFlexible_[Index(axis)] = flexible;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return IsHorizontal(axis) ? padding.horizontal() : padding.vertical();
}

float LayoutGroup::PaddingStart(Axis axis) const {
    return IsHorizontal(axis) ? padding.left : padding.top;
}

float LayoutGroup::GetAlignmentOnAxis(Axis axis) const {
    int place = static_cast<int>(childAlignment);  // row by row: upper, middle, lower
    // Place 5, for example, is the third column of the second row: 5 % 3 = 2 gives 1 across, 5 / 3
    // = 1 gives 0.5 down.
    int step = IsHorizontal(axis) ? place % 3 : place / 3;
    return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    Vec2 size = rectTransform().rect().size();
    float available = IsHorizontal(axis) ? size.x : size.y;
    // With 100 available, a block of 60 and padding of 10 on each side, 20 is free; centred, the
    // block starts at 10 + 20 * 0.5 = 20.
    return PaddingStart(axis) + (available - required) * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(
        IsHorizontal(axis) ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

}  // namespace satchel
