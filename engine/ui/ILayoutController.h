#pragma once
// Something that sets rectangles from layout sizes.

#include "engine/ui/RectTransform.h"

namespace satchel {

/// A component that sizes its own rectangle or places its children, one axis at a time,
/// parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    /// Sets the rectangles it drives along an axis.
    virtual void SetLayout(RectTransform::Axis axis) = 0;
};

}  // namespace satchel
