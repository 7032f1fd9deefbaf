/*
 * Measures and places children in a row or column, one axis at a time. CalculateAlongAxis adds up
 * the children's sizes along the group's direction and takes the largest across it. SetLayout
 * later reads those totals back to share out the real size, so an axis must be calculated before
 * it is laid out. Both passes take child sizes from SizesOf, which keeps them in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace satchel {

namespace {

using Axis = RectTransform::Axis;

float Along(Vec2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

}  // namespace

bool HorizontalOrVerticalLayoutGroup::Across(Axis axis) const {
    return vertical_ != (axis == Axis::Vertical);
}

bool HorizontalOrVerticalLayoutGroup::ControlsSize(Axis axis) const {
    return axis == Axis::Horizontal ? childControlWidth : childControlHeight;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, Axis axis) const {
    ChildSizes sizes;
    if (ControlsSize(axis)) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child has equal min and preferred sizes, so it neither shrinks nor grows
        // towards preferred.
        sizes.min = sizes.preferred = Along(child.sizeDelta(), axis);
    }
    bool forceExpand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    // Raises a flexible size of 0 to 1 but leaves a larger one, such as 3, as it is.
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(Axis axis) {
    float padding = PaddingAlong(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    std::vector<RectTransform*> children = LayoutChildren();
    for (RectTransform* child : children) {
        ChildSizes s = SizesOf(*child, axis);
        if (Across(axis)) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds a spacing after every child, one too many. With padding 10, spacing 5 and
    // children of 50 and 70, 140 becomes 135.
    if (!Across(axis) && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Preferred is never reported below min.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    if (Across(axis)) {
        PlaceAcross(axis);
    } else {
        PlaceAlong(axis);
    }
}

void HorizontalOrVerticalLayoutGroup::Put(RectTransform& child, Axis axis, float position,
                                          float size) const {
    if (ControlsSize(axis)) {
        SetChildAlongAxis(child, axis, position, size);
        return;
    }
    float own = Along(child.sizeDelta(), axis);
    // The child keeps its own size and is aligned inside its slot: a 40 wide child in a slot of
    // 100 with alignment 0.5 moves by 30.
    SetChildAlongAxis(child, axis, position + (size - own) * GetAlignmentOnAxis(axis), own);
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(Axis axis) {
    float size = Along(rectTransform().rect().size(), axis);
    float inner = size - PaddingAlong(axis);
    for (RectTransform* child : LayoutChildren()) {
        ChildSizes s = SizesOf(*child, axis);
        // With size 100 and padding 10, a child of min 20 and preferred 50 gets 50, or the full
        // inner 90 if it is flexible. A min above the inner size wins, so the child may overflow.
        float required = Mathf::Clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
        Put(*child, axis, GetStartOffset(axis, required), required);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(Axis axis) {
    float size = Along(rectTransform().rect().size(), axis);
    float totalMin = TotalMinSize(axis);
    float totalPreferred = TotalPreferredSize(axis);
    float totalFlexible = TotalFlexibleSize(axis);
    float position = PaddingStart(axis);
    float flexibleShare = 0.0f;
    float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            // Nobody can take the surplus, so the whole block of children is shifted by the
            // alignment instead. Padding is taken off because the offset is asked for the content
            // alone.
            position = GetStartOffset(axis, totalPreferred - PaddingAlong(axis));
        } else if (totalFlexible > 0.0f) {
            // Two children of preferred 100 and flexible 1 with spacing 10 total 210; in 300 the
            // surplus 90 gives each 45 more.
            flexibleShare = surplus / totalFlexible;
        }
    }
    float towardsPreferred = 0.0f;
    // Below the preferred total, all children move from min to preferred by the same fraction:
    // totals of 110 and 210 in a size of 160 give 0.5. Equal totals would divide by zero, so the
    // fraction stays 0.
    if (totalMin != totalPreferred)
        towardsPreferred = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : LayoutChildren()) {
        ChildSizes s = SizesOf(*child, axis);
        float childSize =
            Mathf::Lerp(s.min, s.preferred, towardsPreferred) + s.flexible * flexibleShare;
        // The position advances by the slot size even when Put keeps the child's own size, so
        // later children stay in their slots.
        Put(*child, axis, position, childSize);
        position += childSize + spacing;
    }
}

}  // namespace satchel
