#pragma once
// The panel that tells a clicked item's name, description and value, with use and sell.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "src/inventory/ItemData.h"

namespace satchel {

class Button;
class Canvas;
class CanvasGroup;
class InventoryItem;
class RectTransform;
class Text;

/// Shown beside an item, on its right unless that runs off the screen, and always kept on
/// screen. It shows and hides through its UI group, never by deactivation.
class ItemTooltip : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Text> valueText;
    /// Offered for usable items.
    Ref<Button> useButton;
    /// Offered in the home base for items that may be sold.
    Ref<Button> sellButton;
    /// A backdrop shown while the tooltip is open.
    Ref<GameObject> maskBackground;
    Ref<RectTransform> rectTransform;
    Ref<Canvas> parentCanvas;
    Ref<CanvasGroup> canvasGroup;
    /// How the player reloads the held firearm from a chosen box (set where there is a
    /// player; without it the use button does nothing for ammunition).
    std::function<void(InventoryItem&)> reloadWithItem;

    /// Fills the panel, waits two frames for its layout, then places it beside the item.
    Routine Show(std::shared_ptr<const ItemData> data, Ref<RectTransform> itemRectTransform);
    /// Hides the panel and its backdrop.
    void Hide();
    /// Moves the panel back on screen when an edge sticks out.
    Routine ApplyScreenClamping();
    /// The screen point of a world point on the canvas.
    Vec2 GetScreenPoint(Vec3 worldPoint) const;
    /// Uses the tooltip's item: an ammunition box reloads the held firearm.
    void OnUseButtonPressed();
    /// Sells the tooltip's item for its value.
    void OnSellButtonPressed();

    void Awake() override;
    void Start() override;

private:
    void Fill(const ItemData& data);
    void Open();
    void PlaceBeside(const RectTransform& item);
    void ShowButton(const Ref<Button>& button, bool shown);
};

}  // namespace satchel
