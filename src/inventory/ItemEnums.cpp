/*
 * Converts item enums to names and back through two tables indexed by enumerator value.
 */
#include "src/inventory/ItemEnums.h"

#include <array>

namespace satchel {

namespace {

// Names stand in enumerator order, since both directions use the index as the value; a new
// enumerator needs its name at the matching place.
constexpr std::array<std::string_view, 4> kTypeNames = {"Normal", "Ammunition", "Firearm", "Prop"};
constexpr std::array<std::string_view, ItemRarityCount> kRarityNames = {
    "Common", "Uncommon", "Rare", "Epic", "Legendary"};

template <class Enum, size_t N>
std::optional<Enum> ParseName(const std::array<std::string_view, N>& names, std::string_view name) {
    // The match is exact and case-sensitive: "Rare" gives index 2, "rare" gives none.
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, std::int32_t value) {
    // A value outside the table, such as 7, gives "?", which the parsers do not accept.
    return value >= 0 && static_cast<size_t>(value) < N ? names[value] : std::string_view("?");
}

}  // namespace

std::string_view ItemTypeName(ItemType type) {
    return NameOf(kTypeNames, static_cast<std::int32_t>(type));
}

std::string_view ItemRarityName(ItemRarity rarity) {
    return NameOf(kRarityNames, static_cast<std::int32_t>(rarity));
}

std::optional<ItemType> ParseItemType(std::string_view name) {
    return ParseName<ItemType>(kTypeNames, name);
}

std::optional<ItemRarity> ParseItemRarity(std::string_view name) {
    return ParseName<ItemRarity>(kRarityNames, name);
}

}  // namespace satchel
