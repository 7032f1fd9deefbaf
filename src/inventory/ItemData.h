#pragma once
// One kind of item, as the catalogue defines it.

#include <cstdint>
#include <string>

#include "engine/core/Template.h"
#include "src/inventory/ItemEnums.h"

namespace satchel {

/// The definition of one kind of item: what it is called, what it is worth, how big it is
/// and, for firearms and ammunition, how it shoots. Shared by every placed copy.
struct ItemData {
    std::string itemName;     // unique name: catalogue key, save files, tooltips
    std::string description;  // tooltip text
    std::int32_t value = 0;   // money paid when sold
    ItemRarity rarity = ItemRarity::Common;
    bool isSpecial = false;  // can never be sold
    bool isUsable = false;   // the tooltip offers a use button
    bool isSellable = true;
    ItemType itemType = ItemType::Normal;
    std::string ammoType;          // calibre; a firearm takes boxes of its own calibre
    std::int32_t maxAmmo = 0;      // magazine of a firearm
    float bulletDamage = 0.0f;     // damage per hit of a firearm
    Template weaponModelTemplate;  // model held in the player's hands
    std::int32_t width = 1;        // footprint columns when not turned
    std::int32_t height = 1;       // footprint rows when not turned
    std::string itemIcon;          // picture file, relative to the assets folder
    float revealTime = 1.5f;       // seconds to reveal the item in a chest
};

}  // namespace satchel
