/*
 * Draws the player's health as a stretched bar and a text, subscribed only between OnEnable and
 * OnDisable.
 */
#include "src/game/HealthBar.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/game/PlayerStats.h"

namespace satchel {

void HealthBar::OnEnable() {
    PlayerStats* stats = PlayerStats::Instance.get();
    if (!stats) {
        Log::Error("[HealthBar] PlayerStats.Instance 为空，血条无法显示！");
        return;
    }
    healthChanged_ = stats->OnHealthChanged.Subscribe(
        *this, [this](std::int32_t current, std::int32_t max) { Show(current, max); });
    // Draws once by hand, because changes made while the bar was disabled did not reach it.
    Show(stats->CurrentHealth(), stats->MaxHealth());
}

void HealthBar::OnDisable() {
    if (PlayerStats::Instance) PlayerStats::Instance->OnHealthChanged.Unsubscribe(healthChanged_);
}

void HealthBar::Show(std::int32_t current, std::int32_t max) {
    // A maximum of 0 or less gives an empty bar instead of a division by zero; 30 of 120 gives
    // 0.25.
    float share = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
    if (fill) fill->SetAnchorMax({share < 0 ? 0.0f : share, 1.0f});
    if (label) label->SetText(Format("{0} / {1}", current, max));
}

}  // namespace satchel
