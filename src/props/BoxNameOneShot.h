#pragma once
// A title label placed once just above the top-left corner of a box.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace satchel {

class RectTransform;

/// Each time it is enabled, waits for the layout to settle (the end of the frame and one
/// frame more) and puts its label's bottom-left corner on the box's top-left corner, raised
/// by `offset`. The label does not follow the box afterwards.
class BoxNameOneShot : public Component {
public:
    /// The box the label names.
    Ref<RectTransform> targetBox;
    /// Shift of the label's bottom-left corner from the box's top-left corner.
    Vec2 offset{0.0f, 5.0f};
    /// The label's own rectangle, taken when created.
    Ref<RectTransform> myRect;
    /// The box's world corners, reused.
    std::array<Vec3, 4> targetCorners{};

    void Awake() override;
    void OnEnable() override;

private:
    Routine PlaceWhenSettled();
    void Place();
};

}  // namespace satchel
