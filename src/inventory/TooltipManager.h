#pragma once
// The one tooltip of the interface and the item its buttons act on.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/inventory/ItemData.h"

namespace satchel {

class InventoryItem;
class ItemTooltip;
class RectTransform;

/// Opens the tooltip beside a clicked item and closes it again; one live instance. The
/// tooltip also closes by itself once its item is gone or out of sight (sold, dropped in a
/// closed window, its panel closed), so it never speaks of something the player cannot see.
class TooltipManager : public Component {
public:
    /// The live instance, empty when none exists.
    static inline Ref<TooltipManager> Instance;
    /// The tooltip panel.
    Ref<ItemTooltip> tooltip;
    /// The item the tooltip's buttons act on, or none.
    Ref<InventoryItem> itemForTooltipAction;

    /// Fills the tooltip with the kind and places it beside the item's rectangle.
    void ShowTooltip(std::shared_ptr<const ItemData> data, RectTransform* itemRect);
    /// Hides the tooltip (stopping a pending show) and forgets the item.
    void HideTooltip();

    void Awake() override;
    void Update() override;

private:
    bool showsItem_ = false;  // the tooltip was opened for itemForTooltipAction
};

}  // namespace satchel
