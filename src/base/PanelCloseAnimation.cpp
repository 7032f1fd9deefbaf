/*
 * Starts the tween that takes a panel off the screen and reports its end through a callback. Play
 * picks a slide, fade or scale from closeAnimType, then gives the chosen tween the shared easing
 * and the callback. Paths without a tween call back directly, so a caller waiting to hide its
 * panel is not left hanging.
 */
#include "src/base/PanelCloseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace satchel {

namespace {

// A fade needs a CanvasGroup, so one is added on first use and found again on later fades.
CanvasGroup* GroupOf(RectTransform& target) {
    GameObject* object = target.gameObject();
    if (auto* group = object->GetComponent<CanvasGroup>()) return group;
    return object->AddComponent<CanvasGroup>();
}

}  // namespace

void PanelCloseAnimation::Play(RectTransform* target, std::function<void()> onAnimComplete) const {
    if (!target) {
        if (onAnimComplete) onAnimComplete();
        return;
    }
    Tweens::Kill(target);
    Tween tween;
    switch (closeAnimType) {
        case PanelCloseAnimationType::MoveRight:
            // Relative to where the panel stands: from x = 200 it slides to 1700, or to -1300 with
            // MoveLeft.
            tween = UiTweens::AnchorPosX(target, target->anchoredPosition().x + SlideDistance,
                                         animDuration);
            break;
        case PanelCloseAnimationType::MoveLeft:
            tween = UiTweens::AnchorPosX(target, target->anchoredPosition().x - SlideDistance,
                                         animDuration);
            break;
        case PanelCloseAnimationType::FadeOut:
            tween = UiTweens::Fade(GroupOf(*target), 0.0f, animDuration);
            break;
        case PanelCloseAnimationType::ScaleZero:
            tween = Tweens::Scale(target, 0.0f, animDuration);
            break;
        // None lands here and returns, since there is no tween to configure below.
        default:
            if (onAnimComplete) onAnimComplete();
            return;
    }
    tween.SetEase(animEase).OnComplete(std::move(onAnimComplete));
}

}  // namespace satchel
