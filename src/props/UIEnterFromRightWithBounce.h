#pragma once
// An element that slides in from the right with an overshoot each time it is shown.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace satchel {

class RectTransform;

/// When enabled, moves its element `fromRightOffset` to the right of where it stands and
/// slides it back with an OutBack overshoot.
class UIEnterFromRightWithBounce : public Component {
public:
    /// Distance to the right where the element starts.
    float fromRightOffset = 300.0f;
    /// Length of the slide, in seconds.
    float duration = 1.0f;
    /// Overshoot of the OutBack easing.
    float overshoot = 1.8f;
    /// Work in the parent's space (true) or in world space.
    bool useLocalPosition = true;
    /// The resting place, recorded when enabled.
    Vec3 originalPos;
    /// The element, taken when created.
    Ref<RectTransform> rectTransform;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 Place() const;
    void PutAt(Vec3 place);
    Tween slide_;
};

}  // namespace satchel
