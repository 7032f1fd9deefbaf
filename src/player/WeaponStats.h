#pragma once
// The state of a weapon model held in the player's hand: its definition and its magazine.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace satchel {

struct ItemData;

/// Sits on each weapon model: which firearm it is and how many cartridges it holds.
class WeaponStats : public Component {
public:
    /// The firearm's definition.
    std::shared_ptr<const ItemData> weaponData;
    /// Cartridges left in the magazine.
    std::int32_t currentAmmo = 0;
    /// Where the shot trail starts; set on the model template.
    Ref<Transform> muzzlePoint;

    /// Takes the definition and fills the magazine.
    void Initialize(std::shared_ptr<const ItemData> data);
    /// Spends one cartridge; false (and nothing spent) when the magazine is empty.
    bool Fire();
    /// Fills the magazine.
    void Reload();
};

}  // namespace satchel
