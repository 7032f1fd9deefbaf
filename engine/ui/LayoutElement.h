#pragma once
// Layout sizes set by hand on a UI object.

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace satchel {

/// Overrides the layout sizes of its object (each −1 leaves that size to the other
/// elements), or takes the object out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement {
public:
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    /// Wins over elements of priority 0 (texts, layout groups).
    int layoutPriority = 1;
    /// True: layout groups neither count nor place this object.
    bool ignoreLayout = false;

    /// Call after changing a field at run time.
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    float LayoutMinSize(RectTransform::Axis axis) const override;
    float LayoutPreferredSize(RectTransform::Axis axis) const override;
    float LayoutFlexibleSize(RectTransform::Axis axis) const override;
    int LayoutPriority() const override { return layoutPriority; }
};

}  // namespace satchel
