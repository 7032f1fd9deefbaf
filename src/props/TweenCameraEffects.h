#pragma once
// The chase camera of the driving scene: it sways sideways, shakes and keeps the car in view.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace satchel {

/// Sways its camera along local x to `orbitDistance` and back for ever, shakes it in endless
/// rounds, and turns it to look at `target` after every frame's updates.
class TweenCameraEffects : public Component {
public:
    /// What the camera looks at; set per scene.
    Ref<Transform> target;
    /// The local x the sway reaches.
    float orbitDistance = 2.0f;
    /// Seconds of one sway there and back.
    float orbitDuration = 5.0f;
    /// Seconds of one round of shaking.
    float shakeDuration = 1.0f;
    /// Largest shake on each axis.
    float shakeStrength = 0.1f;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace satchel
