#pragma once
// Reads the item catalogue file into typed definitions and checks every rule of its content.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "src/content/ItemCatalogue.h"

namespace satchel {

class FieldReader;
struct ItemData;

/// Reads items.json: a "rarityColors" object (one "#RRGGBB" or "#RRGGBBAA" per rarity name)
/// and an "items" array of definitions whose keys are the ItemData field names, with
/// "weaponModel" naming a weapon model template. Every problem becomes one line.
class ItemCatalogueLoader {
public:
    /// Finds a weapon model template by name; none for an unknown name.
    using TemplateLookup = std::function<std::optional<Template>(std::string_view name)>;
    /// Why the picture at a path named by an item cannot be shown; none when it is sound.
    using PictureCheck = std::function<std::optional<std::string>(std::string_view path)>;

    /// Largest footprint side of an item, in cells: no grid of the game is larger, and the
    /// grid arithmetic stays far from overflowing.
    static constexpr std::int32_t kMaxItemSide = 10;
    /// Largest sale value, so that a full safe box still sums within 32 bits.
    static constexpr std::int32_t kMaxValue = 5'000'000;
    /// Largest magazine of a firearm.
    static constexpr std::int32_t kMaxMagazine = 1000;
    /// Largest damage of one hit.
    static constexpr float kMaxDamage = 100000.0f;
    /// Longest reveal in a chest, in seconds.
    static constexpr float kMaxRevealSeconds = 60.0f;

    /// `iconCheck` checks each item's icon; without one icons are not looked at.
    explicit ItemCatalogueLoader(TemplateLookup weaponModels, PictureCheck iconCheck = {});

    /// The catalogue in the text; `sourceName` names the file in problem lines.
    ItemCatalogue Parse(std::string_view text, const std::string& sourceName,
                        std::vector<std::string>& problems) const;
    /// The catalogue in the file.
    ItemCatalogue Load(const std::filesystem::path& file, const std::string& sourceName,
                       std::vector<std::string>& problems) const;

private:
    ItemCatalogue Read(const nlohmann::ordered_json& root, const std::string& sourceName,
                       std::vector<std::string>& problems) const;
    void ReadRarityColors(const nlohmann::ordered_json& colors, const std::string& source,
                          ItemCatalogue& catalogue, std::vector<std::string>& problems) const;
    void ReadItems(const nlohmann::ordered_json& items, const std::string& source,
                   ItemCatalogue& catalogue, std::vector<std::string>& problems) const;
    ItemData ReadItem(FieldReader& fields) const;
    void ReadWeaponModel(FieldReader& fields, ItemData& item) const;
    static void CheckItem(FieldReader& fields, const ItemData& item);
    static void CheckFirearm(FieldReader& fields, const ItemData& item);
    template <class Number>
    static void CheckRange(FieldReader& fields, std::string_view key, Number value, Number least,
                           Number most);
    static void CheckCalibres(const ItemCatalogue& catalogue, const std::string& source,
                              std::vector<std::string>& problems);

    TemplateLookup weaponModels_;
    PictureCheck iconCheck_;
};

}  // namespace satchel
