/*
 * Answers layout queries from six hand-set fields, picked by axis, and marks the surrounding
 * layout for rebuilding on request or when the component is enabled or disabled. Where the
 * object's transform is no RectTransform, marking does nothing.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace satchel {

namespace {

bool IsHorizontal(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal;
}

}  // namespace

void LayoutElement::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(transform()))
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

float LayoutElement::LayoutMinSize(RectTransform::Axis axis) const {
    return IsHorizontal(axis) ? minWidth : minHeight;
}

float LayoutElement::LayoutPreferredSize(RectTransform::Axis axis) const {
    return IsHorizontal(axis) ? preferredWidth : preferredHeight;
}

float LayoutElement::LayoutFlexibleSize(RectTransform::Axis axis) const {
    return IsHorizontal(axis) ? flexibleWidth : flexibleHeight;
}

}  // namespace satchel
