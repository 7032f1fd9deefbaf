/*
 * Drives the bar from accumulated frame time, going back to zero on each frame in which the item
 * is not being revealed.
 */
#include "src/containers/RevealProgressBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "src/inventory/InventoryItem.h"

namespace satchel {

void RevealProgressBar::Update() {
    if (!item || !item->data || item->currentState != InventoryItem::RevealState::Revealing) {
        elapsed_ = 0.0f;
        ShowProgress(0.0f);
        return;
    }
    elapsed_ += Time::deltaTime;
    float seconds = item->data->revealTime;
    // A reveal time of zero or less shows a full bar and avoids the division; 0.5 of 2 seconds
    // gives 0.25.
    ShowProgress(seconds > 0.0f ? std::min(elapsed_ / seconds, 1.0f) : 1.0f);
}

void RevealProgressBar::ShowProgress(float share) {
    progress_ = share;
    if (fill) fill->SetAnchorMax({share, 1.0f});
}

}  // namespace satchel
