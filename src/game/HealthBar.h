#pragma once
// A health bar that follows the player's health.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace satchel {

class RectTransform;
class Text;

/// Shows the player's health as a bar and "current / max", following OnHealthChanged.
class HealthBar : public Component {
public:
    /// The filled part; its right anchor is the share of health left.
    Ref<RectTransform> fill;
    /// The numbers.
    Ref<Text> label;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(std::int32_t current, std::int32_t max);

    Subscription healthChanged_;
};

}  // namespace satchel
