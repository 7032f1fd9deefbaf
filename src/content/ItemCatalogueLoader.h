#pragma once
// Reads the item catalogue file into typed definitions and checks every rule of its content.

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

    explicit ItemCatalogueLoader(TemplateLookup weaponModels);

    /// The catalogue in the text; `sourceName` names the file in problem lines.
    ItemCatalogue Parse(std::string_view text, const std::string& sourceName,
                        std::vector<std::string>& problems) const;
    /// The catalogue in the file.
    ItemCatalogue Load(const std::filesystem::path& file, const std::string& sourceName,
                       std::vector<std::string>& problems) const;

private:
    void ReadRarityColors(const nlohmann::ordered_json& colors, const std::string& source,
                          ItemCatalogue& catalogue, std::vector<std::string>& problems) const;
    void ReadItems(const nlohmann::ordered_json& items, const std::string& source,
                   ItemCatalogue& catalogue, std::vector<std::string>& problems) const;
    ItemData ReadItem(FieldReader& fields) const;
    void ReadWeaponModel(FieldReader& fields, ItemData& item) const;
    static void CheckItem(FieldReader& fields, const ItemData& item);
    static void CheckCalibres(const ItemCatalogue& catalogue, const std::string& source,
                              std::vector<std::string>& problems);

    TemplateLookup weaponModels_;
};

}  // namespace satchel
