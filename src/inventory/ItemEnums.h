#pragma once
// The enumerations of items and grids, stored as 32-bit integers.

#include <cstdint>
#include <optional>
#include <string_view>

namespace satchel {

/// What an item is used for.
enum class ItemType : std::int32_t { Normal = 0, Ammunition = 1, Firearm = 2, Prop = 3 };

/// How rare an item is; selects its background colour.
enum class ItemRarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4
};

/// Which items a grid accepts.
enum class GridType : std::int32_t { Any = 0, FirearmOnly = 1 };

/// The number of rarities.
inline constexpr int ItemRarityCount = 5;

/// The enumerator's name, as written in content files and log lines.
std::string_view ItemTypeName(ItemType type);
/// The enumerator's name, as written in content files and log lines.
std::string_view ItemRarityName(ItemRarity rarity);
/// The type with this name, or none.
std::optional<ItemType> ParseItemType(std::string_view name);
/// The rarity with this name, or none.
std::optional<ItemRarity> ParseItemRarity(std::string_view name);

}  // namespace satchel
