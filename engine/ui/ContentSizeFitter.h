#pragma once
// Sizes a rectangle to fit its content.

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace satchel {

/// Sets its own rectangle's size, per axis, to the layout size of what is on its object (a
/// text's preferred size, a layout group's total).
class ContentSizeFitter : public Component, public ILayoutController {
public:
    /// How an axis is fitted.
    enum class FitMode {
        Unconstrained,  // left alone
        MinSize,        // the least size
        PreferredSize,  // the preferred size
    };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// Asks for a rebuild before the next drawing; call after changing a field at run time.
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void SetLayout(RectTransform::Axis axis) override;
};

}  // namespace satchel
