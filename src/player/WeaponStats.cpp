/*
 * Counts cartridges: Initialize and Reload fill the magazine to the definition's maximum, or to
 * zero without a definition, and Fire takes one away.
 */
#include "src/player/WeaponStats.h"

#include "src/inventory/ItemData.h"

namespace satchel {

void WeaponStats::Initialize(std::shared_ptr<const ItemData> data) {
    weaponData = std::move(data);
    currentAmmo = weaponData ? weaponData->maxAmmo : 0;
}

bool WeaponStats::Fire() {
    if (currentAmmo <= 0) return false;
    --currentAmmo;
    return true;
}

void WeaponStats::Reload() {
    currentAmmo = weaponData ? weaponData->maxAmmo : 0;
}

}  // namespace satchel
