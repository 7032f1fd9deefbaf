/*
 * Keeps one instance registered and looks up item colours by rarity.
 */
#include "src/inventory/RarityColorManager.h"

#include "engine/core/World.h"

namespace satchel {

void RarityColorManager::Awake() {
    if (Instance && Instance.get() != this) {
        // A later instance removes its whole object, leaving the first registered.
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

Color RarityColorManager::GetColor(ItemRarity rarity) const {
    auto index = static_cast<size_t>(rarity);
    return index < rarityColors.size() ? rarityColors[index] : Color::white();
}

}  // namespace satchel
