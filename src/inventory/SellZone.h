#pragma once
// An area of the interface that buys the item dropped on it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"

namespace satchel {

class Image;

/// Lights up while an item is dragged over it and sells a dropped item for its value, unless
/// the item may not be sold.
class SellZone : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IDropHandler {
public:
    /// The zone's image (taken when created).
    Ref<Image> sellZoneImage;
    /// The image's colour when created.
    Color originalColor;
    /// The image's colour while an item is over it.
    Color highlightColor = Color(1.0f, 0.0f, 0.0f, 1.0f);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;

    void Awake() override;

private:
    void Tint(Color color);
};

}  // namespace satchel
