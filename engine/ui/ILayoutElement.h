#pragma once
// Something that tells the layout how large it wants to be.

#include "engine/ui/RectTransform.h"

namespace satchel {

/// A component with layout sizes: the least it needs, what it prefers and how much of the
/// free space it takes (a weight). A negative size means "no say". Layout asks children
/// before parents, the horizontal axis before the vertical one.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Computes the sizes of one axis before they are read (children are done first).
    virtual void CalculateLayoutInput(RectTransform::Axis /*axis*/) {}
    /// The least length on an axis.
    virtual float LayoutMinSize(RectTransform::Axis axis) const = 0;
    /// The length it would like on an axis.
    virtual float LayoutPreferredSize(RectTransform::Axis axis) const = 0;
    /// Its share of space beyond the preferred lengths.
    virtual float LayoutFlexibleSize(RectTransform::Axis axis) const = 0;
    /// Where several elements on one object disagree, the highest priority wins.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace satchel
