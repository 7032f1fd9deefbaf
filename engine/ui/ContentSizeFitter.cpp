/*
 * Resizes the object's own rectangle per axis to its minimum or preferred layout size, and marks
 * it for rebuild when asked.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace satchel {

void ContentSizeFitter::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(transform()))
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::SetLayout(RectTransform::Axis axis) {
    FitMode fit = axis == RectTransform::Axis::Horizontal ? horizontalFit : verticalFit;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // An unconstrained axis keeps its size, and an object without a rect transform is left alone.
    if (fit == FitMode::Unconstrained || !rect) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                         : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace satchel
