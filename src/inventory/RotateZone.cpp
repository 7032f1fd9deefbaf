/*
 * Turns a dragged item when the pointer enters the zone. The drag controller's start and end
 * events show and hide the zone, which blocks raycasts just while shown. OnPointerEnter lets the
 * item turn itself and notes its state before and after, so that the animation can replay the
 * change. The cooldown belongs to the zone, so it also holds when a different item is dragged in.
 */
#include "src/inventory/RotateZone.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "src/inventory/InventoryController.h"
#include "src/inventory/InventoryItem.h"

namespace satchel {

namespace {

const char* AnimationName(RotateZone::RotationAnimType type) {
    switch (type) {
        case RotateZone::RotationAnimType::Instant:
            return "Instant";
        case RotateZone::RotationAnimType::Linear:
            return "Linear";
        case RotateZone::RotationAnimType::SoftBack:
            return "SoftBack";
        case RotateZone::RotationAnimType::Elastic:
            return "Elastic";
        case RotateZone::RotationAnimType::Punch:
            return "Punch";
    }
    return "Instant";
}

Ease EaseOf(RotateZone::RotationAnimType type) {
    switch (type) {
        case RotateZone::RotationAnimType::SoftBack:
            return Ease::OutBack;
        case RotateZone::RotationAnimType::Elastic:
            return Ease::OutElastic;
        default:
            return Ease::Linear;
    }
}

Vec3 TurnAngles(bool turned) {
    return {0.0f, 0.0f, turned ? 90.0f : 0.0f};
}

}  // namespace

void RotateZone::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<CanvasGroup>();
    image = GetComponent<Image>();
    // Saved before the HideZone call below, which paints the image with this colour.
    if (image) normalColor = image->color;
    if (!inventoryController) inventoryController = FindObjectOfType<InventoryController>(true);
    HideZone();
}

void RotateZone::Start() {
    // A second try, for a controller that could not be found during Awake; without one, no drag
    // event would show the zone.
    if (!inventoryController) inventoryController = FindObjectOfType<InventoryController>(true);
    if (!inventoryController) return;
    inventoryController->OnItemDragStart.Subscribe(*this, [this] { ShowZone(); });
    inventoryController->OnItemDragEnd.Subscribe(*this, [this] { HideZone(); });
}

void RotateZone::ShowZone() {
    canvasGroup->alpha = 1.0f;
    canvasGroup->blocksRaycasts = true;
    canvasGroup->interactable = true;
}

void RotateZone::HideZone() {
    canvasGroup->alpha = 0.0f;
    canvasGroup->blocksRaycasts = false;
    canvasGroup->interactable = false;
    if (image) image->color = normalColor;
}

void RotateZone::OnPointerEnter(PointerEventData& eventData) {
    GameObject* dragged = eventData.dragging ? eventData.pointerDrag.get() : nullptr;
    auto* item = dragged ? dragged->GetComponent<InventoryItem>() : nullptr;
    if (!item) return;
    // With the last turn at 10.0, entering at 10.3 gives 0.3 and is refused with 0.2 left. The
    // initial -1 lets a turn at time 0 through.
    float since = Time::time - lastRotateTime;
    if (since < ROTATE_COOLDOWN) {
        Log::Info(Format("<color=orange>[RotateZone]</color> 旋转冷却中... 剩余: {0:F1}s",
                         ROTATE_COOLDOWN - since));
        return;
    }
    bool turnedBefore = item->rotated;
    item->Rotate();
    // Set even when the item found no room to turn, so a failed try starts the cooldown too.
    lastRotateTime = Time::time;
    Log::Info(Format("<color=green>[RotateZone]</color> 物品已旋转。类型: {0}",
                     AnimationName(animationType)));
    AnimateTurn(*item->transform(), turnedBefore, item->rotated);
}

// The turn is already set; the animation only shows it happen. A turn that found no room
// animates from and to the same angle.
void RotateZone::AnimateTurn(Transform& rect, bool turnedBefore, bool turnedAfter) {
    // An earlier animation of this item may still be running and would fight the new one over the
    // angle.
    Tweens::Kill(&rect, false);
    switch (animationType) {
        case RotationAnimType::Instant:
            return;
        case RotationAnimType::Punch:
            Tweens::PunchRotation(&rect, {0.0f, 0.0f, 90.0f}, animationDuration, 10, 1.0f);
            return;
        default:
            // The old angle is put back to give the animation its start: it runs from 0 to 90 when
            // the item turns, and from 90 to 0 when it turns back.
            rect.SetLocalEulerAngles(TurnAngles(turnedBefore));
            Tweens::LocalRotate(&rect, TurnAngles(turnedAfter), animationDuration)
                .SetEase(EaseOf(animationType));
    }
}

}  // namespace satchel
