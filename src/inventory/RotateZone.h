#pragma once
// An area that turns the item dragged over it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/IPointerEnterHandler.h"

namespace satchel {

class CanvasGroup;
class Image;
class InventoryController;
class Transform;

/// Shows itself while an item is dragged; dragging the item into it turns the item, at most
/// once every ROTATE_COOLDOWN seconds, with an animation of the turn.
class RotateZone : public Component, public IPointerEnterHandler {
public:
    /// How the turn is animated.
    enum class RotationAnimType : std::int32_t {
        Instant = 0,
        Linear = 1,
        SoftBack = 2,
        Elastic = 3,
        Punch = 4
    };

    Ref<CanvasGroup> canvasGroup;
    /// The scene's drag controller (found when created).
    Ref<InventoryController> inventoryController;
    /// The image's colour when created, restored when the zone hides.
    Color normalColor;
    Ref<Image> image;
    RotationAnimType animationType = RotationAnimType::SoftBack;
    /// Seconds of the turn animation.
    float animationDuration = 0.5f;
    /// Game time of the last turn.
    float lastRotateTime = -1.0f;
    /// Least seconds between two turns.
    static constexpr float ROTATE_COOLDOWN = 0.5f;

    /// Shows the zone and lets it take the pointer.
    void ShowZone();
    /// Hides the zone.
    void HideZone();

    void OnPointerEnter(PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;

private:
    void AnimateTurn(Transform& rect, bool turnedBefore, bool turnedAfter);
};

}  // namespace satchel
