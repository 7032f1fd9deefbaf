/*
 * Writes the weapon's state into one label; without a label, Start logs an error and deactivates
 * the object, and the other calls do nothing.
 */
#include "src/player/WeaponUI.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace satchel {

void WeaponUI::Start() {
    if (ammoText) return;
    Log::Error("请在 WeaponUI 中分配 Ammo Text 组件!");
    gameObject()->SetActive(false);
}

void WeaponUI::UpdateAmmo(std::int32_t current, std::int32_t max) {
    if (!ammoText) return;
    // Both must be non-positive, so an empty magazine still reads as "0 / 12".
    if (current <= 0 && max <= 0) {
        ammoText->SetText("No Weapon");
    } else {
        ammoText->SetText(Format("{0} / {1}", current, max));
    }
}

void WeaponUI::ShowReloading() {
    if (ammoText) ammoText->SetText("Reloading...");
}

}  // namespace satchel
