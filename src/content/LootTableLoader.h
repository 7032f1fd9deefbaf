#pragma once
// Reads the loot table file and resolves every row against the item catalogue.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "src/content/LootTableLibrary.h"

namespace satchel {

class FieldReader;
class ItemDatabase;

/// Reads loot-tables.json: a "lootTables" array of objects with a unique "name" and a
/// non-empty "rows" array; each row names an item of the catalogue ("item") and gives its
/// weight ("dropChance", a finite number, not negative). Every problem becomes one line.
class LootTableLoader {
public:
    /// Resolves item names in this catalogue, which must outlive the loader.
    explicit LootTableLoader(const ItemDatabase& items);

    /// The tables in the text; `sourceName` names the file in problem lines.
    LootTableLibrary Parse(std::string_view text, const std::string& sourceName,
                           std::vector<std::string>& problems) const;
    /// The tables in the file.
    LootTableLibrary Load(const std::filesystem::path& file, const std::string& sourceName,
                          std::vector<std::string>& problems) const;

private:
    LootTableLibrary Read(const nlohmann::ordered_json& root, const std::string& sourceName,
                          std::vector<std::string>& problems) const;
    void ReadTables(const nlohmann::ordered_json& tables, const std::string& source,
                    LootTableLibrary& library, std::vector<std::string>& problems) const;
    LootTable ReadTable(FieldReader& fields, const std::string& source, const std::string& where,
                        std::vector<std::string>& problems) const;
    LootItem ReadRow(FieldReader& fields) const;

    const ItemDatabase& items_;
};

}  // namespace satchel
