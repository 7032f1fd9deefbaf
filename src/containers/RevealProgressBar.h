#pragma once
// The bar that fills over an item's reveal time while a chest reveals it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class InventoryItem;
class RectTransform;

/// Fills its bar from empty to full over the item's reveal time while the item is being
/// revealed, and starts empty again whenever the item leaves that state.
class RevealProgressBar : public Component {
public:
    /// The item whose reveal the bar shows.
    Ref<InventoryItem> item;
    /// The fill, stretched from the bar's left edge to the share revealed.
    Ref<RectTransform> fill;

    /// The share of the reveal time passed, 0 .. 1.
    float progress() const { return progress_; }

    void Update() override;

private:
    void ShowProgress(float share);

    float elapsed_ = 0.0f;
    float progress_ = 0.0f;
};

}  // namespace satchel
