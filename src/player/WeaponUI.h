#pragma once
// The ammunition display of the heads-up display.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class Text;

/// Shows the held weapon's cartridges as "current / max", "Reloading..." during a reload,
/// or "No Weapon".
class WeaponUI : public Component {
public:
    /// The label written to.
    Ref<Text> ammoText;

    /// Shows the magazine; both values at or below zero mean no weapon.
    void UpdateAmmo(std::int32_t current, std::int32_t max);
    /// Shows that a reload is under way.
    void ShowReloading();

    void Start() override;
};

}  // namespace satchel
