#include "src/content/GameContent.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "src/content/ItemCatalogueLoader.h"
#include "src/player/WeaponModelLibrary.h"

namespace satchel {

namespace {

const char* const kItemsFile = "items.json";

ItemCatalogue& LoadedItems() {
    static ItemCatalogue items;
    return items;
}

}  // namespace

void GameContent::Load(const std::filesystem::path& assetsFolder,
                       std::vector<std::string>& problems) {
    const std::string itemsSource = "assets/" + std::string(kItemsFile);
    ItemCatalogueLoader loader(&WeaponModelLibrary::Find);
    LoadedItems() = loader.Load(assetsFolder / kItemsFile, itemsSource, problems);
    CheckIcons(assetsFolder, LoadedItems(), problems);
}

const ItemCatalogue& GameContent::Items() {
    return LoadedItems();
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
