/*
 * Each time it is enabled, waits out the current frame and one more, then places its own rectangle
 * against a corner of the target box.
 */
#include "src/props/BoxNameOneShot.h"

#include "engine//ui/RectTransform.h"
#include "engine/core/GameObject.h"

namespace satchel {

void BoxNameOneShot::Awake() {
    myRect = GetComponent<RectTransform>();
}

void BoxNameOneShot::OnEnable() {
    if (targetBox && myRect) StartRoutine(PlaceWhenSettled());
}

Routine BoxNameOneShot::PlaceWhenSettled() {
    co_await EndOfFrame();
    co_await NextFrame();
    // Checked again because either object may have gone during the wait.
    if (targetBox && myRect) Place();
}

void BoxNameOneShot::Place() {
    targetCorners = targetBox->GetWorldCorners();
    myRect->SetPosition(targetCorners[1]);
    // Shifting by size times pivot cancels the pivot: 100 by 20 with a centred pivot moves by (50,
    // 10), plus the offset.
    Vec2 size = myRect->rect().size();
    Vec2 pivot = myRect->pivot();
    myRect->SetLocalPosition(myRect->localPosition() +
                             Vec3{size.x * pivot.x + offset.x, size.y * pivot.y + offset.y, 0});
}

}  // namespace satchel
