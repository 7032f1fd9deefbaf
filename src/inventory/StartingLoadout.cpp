#include "src/inventory/StartingLoadout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "src/content/GameContent.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

void StartingLoadout::Start() {
    for (const Entry& entry : entries) Place(entry);
}

void StartingLoadout::Place(const Entry& entry) {
    auto data = GameContent::Items().database.GetItemByName(entry.itemName);
    if (!data || !entry.grid) {
        Log::Error("[Loadout] 找不到初始物品 '" + entry.itemName + "' 或它的网格。");
        return;
    }
    GameObject* object = Instantiate(itemTemplate, entry.grid->transform());
    object->name = entry.itemName;
    auto* item = object->GetComponent<InventoryItem>();
    item->Set(data);
    if (entry.rotated) item->Rotate();
    InventoryItem* overlap = nullptr;
    if (!entry.grid->PlaceItem(*item, entry.x, entry.y, overlap)) Destroy(object);
}

}  // namespace satchel
