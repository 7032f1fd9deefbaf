#pragma once
// The base of components that place their children by the children's layout sizes.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace satchel {

/// Places the active children of its object (those not ignoring layout) inside its
/// rectangle less the padding, and reports the sizes that needs to its own parent.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    /// Space kept free inside the rectangle's edges.
    RectOffset padding;
    /// Where children sit when they take less space than there is.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Asks for a rebuild before the next drawing; call after changing a field at run time.
    void SetDirty();
    /// True when the children (which, their order, their active flags) differ from those of
    /// the last layout.
    bool ChildrenChanged() const;

    void OnEnable() override;
    void OnDisable() override;
    void CalculateLayoutInput(RectTransform::Axis axis) override;
    float LayoutMinSize(RectTransform::Axis axis) const override;
    float LayoutPreferredSize(RectTransform::Axis axis) const override;
    float LayoutFlexibleSize(RectTransform::Axis axis) const override;

protected:
    /// Computes the totals of an axis from the children (see SetLayoutInputForAxis).
    virtual void CalculateAlongAxis(RectTransform::Axis axis) = 0;

    /// The group's own rectangle.
    RectTransform& rectTransform() const;
    /// The children it places, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    /// Stores what the group needs on an axis, padding included.
    void SetLayoutInputForAxis(float min, float preferred, float flexible,
                               RectTransform::Axis axis);
    float TotalMinSize(RectTransform::Axis axis) const { return totalMin_[Index(axis)]; }
    float TotalPreferredSize(RectTransform::Axis axis) const {
        return totalPreferred_[Index(axis)];
    }
    float TotalFlexibleSize(RectTransform::Axis axis) const { return totalFlexible_[Index(axis)]; }
    /// The padding on both sides of an axis.
    float PaddingAlong(RectTransform::Axis axis) const;
    /// The padding where placing starts: left, or top.
    float PaddingStart(RectTransform::Axis axis) const;
    /// Where a block of this length (padding not included) starts, by the alignment.
    float GetStartOffset(RectTransform::Axis axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1: how far along the free space the alignment puts things.
    float GetAlignmentOnAxis(RectTransform::Axis axis) const;
    /// Puts a child `position` from the left (or top) edge with this length.
    static void SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float position,
                                  float size);

private:
    static int Index(RectTransform::Axis axis) { return static_cast<int>(axis); }
    std::uint64_t ChildrenSignature() const;

    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    std::uint64_t signature_ = 0;
};

}  // namespace satchel
