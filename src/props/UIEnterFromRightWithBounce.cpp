#include "src/props/UIEnterFromRightWithBounce.h"

#include "engine//tween/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace satchel {

void UIEnterFromRightWithBounce::Awake() {
    rectTransform = GetComponent<RectTransform>();
}

Vec3 UIEnterFromRightWithBounce::Place() const {
    return useLocalPosition ? rectTransform->localPosition() : rectTransform->position();
}

void UIEnterFromRightWithBounce::PutAt(Vec3 place) {
    if (useLocalPosition)
        rectTransform->SetLocalPosition(place);
    else
        rectTransform->SetPosition(place);
}

void UIEnterFromRightWithBounce::OnEnable() {
    if (!rectTransform) return;
    originalPos = Place();
    PutAt(originalPos + Vec3{fromRightOffset, 0, 0});
    Tweens::Kill(rectTransform.get());
    RectTransform* rect = rectTransform.get();
    slide_ = useLocalPosition ? Tweens::LocalMoveX(rect, originalPos.x, duration)
                              : Tweens::MoveX(rect, originalPos.x, duration);
    slide_.SetEase(Ease::OutBack, overshoot);
}

void UIEnterFromRightWithBounce::OnDisable() {
    // Hidden half-way, the element goes home at once: the next showing records its place
    // anew, and a place taken mid-slide would push it further right each time.
    slide_.Kill(true);
    if (rectTransform) Tweens::Kill(rectTransform.get());
}

}  // namespace satchel
