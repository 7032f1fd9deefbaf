#include "src/content/GameContent.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "src/content/ItemCatalogueLoader.h"
#include "src/content/LootTableLoader.h"
#include "src/player/WeaponModelLibrary.h"

namespace satchel {

namespace {

const char* const kItemsFile = "items.json";
const char* const kLootTablesFile = "loot-tables.json";

ItemCatalogue& LoadedItems() {
    static ItemCatalogue items;
    return items;
}

LootTableLibrary& LoadedLootTables() {
    static LootTableLibrary tables;
    return tables;
}

}  // namespace

void GameContent::Load(const std::filesystem::path& assetsFolder,
                       std::vector<std::string>& problems) {
    const std::string itemsSource = "assets/" + std::string(kItemsFile);
    ItemCatalogueLoader loader(&WeaponModelLibrary::Find);
    LoadedItems() = loader.Load(assetsFolder / kItemsFile, itemsSource, problems);
    CheckIcons(assetsFolder, LoadedItems(), problems);
    // Rows name items, so the tables are read once the catalogue is complete.
    LootTableLoader lootLoader(LoadedItems().database);
    LoadedLootTables() = lootLoader.Load(assetsFolder / kLootTablesFile,
                                         "assets/" + std::string(kLootTablesFile), problems);
}

const ItemCatalogue& GameContent::Items() {
    return LoadedItems();
}

const LootTableLibrary& GameContent::LootTables() {
    return LoadedLootTables();
}

void GameContent::CheckIcons(const std::filesystem::path& assetsFolder, const ItemCatalogue& items,
                             std::vector<std::string>& problems) {
    for (const auto& item : items.database.allItems) {
        if (item->itemIcon.empty()) {
            problems.push_back(Format("item '{0}' has no icon", item->itemName));
        } else if (!Files::Exists(assetsFolder / item->itemIcon)) {
            problems.push_back(Format("item '{0}': icon file 'assets/{1}' does not exist",
                                      item->itemName, item->itemIcon));
        }
    }
}

}  // namespace satchel
