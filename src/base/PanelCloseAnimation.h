#pragma once
// The close animation shared by the home base's panels.

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace satchel {

class RectTransform;

/// How a panel leaves the screen.
enum class PanelCloseAnimationType : std::int32_t {
    None = 0,
    MoveRight = 1,
    MoveLeft = 2,
    FadeOut = 3,
    ScaleZero = 4,
};

/// One panel's close animation settings, and the animation itself.
struct PanelCloseAnimation {
    /// How far a panel slides when it moves away, in canvas units.
    static constexpr float SlideDistance = 1500.0f;

    PanelCloseAnimationType closeAnimType = PanelCloseAnimationType::MoveRight;
    float animDuration = 0.5f;
    Ease animEase = Ease::InBack;

    /// Animates the target away and then runs `onAnimComplete`; with no target or no
    /// animation it runs at once. Tweens already on the target are killed first.
    void Play(RectTransform* target, std::function<void()> onAnimComplete) const;
};

}  // namespace satchel
