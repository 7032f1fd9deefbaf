/*
 * Stores a safe box grid as a JSON page in the data folder and rebuilds the grid from it. Save
 * writes what Capture reads off the cells; Load empties the grid, looks each stored name up in the
 * grid's item database and lets PlaceStoredItem build the object from the grid's template. A
 * record holds just the name, the cell and the turn, so the rest of an item comes from the
 * database at load time. Save and Load turn away a grid not marked isSafeBoxGrid, and they log
 * failures instead of returning them.
 */
#include "src/inventory/SafeBoxPageFile.h"

#include <filesystem>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemDatabase.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/SafeBoxPageRecords.h"

namespace satchel {

namespace {

/// Keeps a page the game cannot read for a person to look at, out of the way of the next save.
void MoveAside(const std::filesystem::path& path) {
    // With an error_code the rename reports failure here instead of throwing, so Load still
    // returns normally.
    std::error_code failed;
    // The suffix goes after the whole name: page.json becomes page.json.unreadable, replacing an
    // earlier file of that name.
    std::filesystem::rename(path, path.string() + ".unreadable", failed);
    if (failed) Log::Error("无法移开损坏的保险箱存档 " + path.string() + ": " + failed.message());
}

/// Builds one stored item on the grid; false when it fits nowhere at its cells.
bool PlaceStoredItem(ItemGrid& grid, const SerializableItemData& entry,
                     std::shared_ptr<const ItemData> kind) {
    GameObject* object = Instantiate(grid.itemTemplate, grid.transform());
    auto* item = object ? object->GetComponent<InventoryItem>() : nullptr;
    if (!item) {
        Log::Error("[ItemGrid] 物品模板上没有 InventoryItem 组件，无法创建物品。");
        if (object) DestroyImmediate(object);
        // True although nothing was built: false would make Load add its warning about the
        // position, which is not the cause here.
        return true;
    }
    object->name = entry.itemName;
    item->Set(std::move(kind));
    item->SetRevealState(InventoryItem::RevealState::Revealed);
    // Turned before the space check, which takes WIDTH() and HEIGHT() as they are at that moment.
    if (entry.isRotated) item->Rotate();
    // Files the game wrote never overlap; an edited one must not put two items in one cell.
    if (!grid.CheckAvailableSpace(entry.positionX, entry.positionY, item->WIDTH(),
                                  item->HEIGHT())) {
        DestroyImmediate(object);
        return false;
    }
    grid.PlaceItem(*item, entry.positionX, entry.positionY);
    return true;
}

}  // namespace

SerializableGridData SafeBoxPageFile::Capture(const ItemGrid& grid) {
    SerializableGridData page;
    std::set<const InventoryItem*> seen;
    for (std::int32_t x = 0; x < grid.GridSizeWidth(); ++x) {
        for (std::int32_t y = 0; y < grid.GridSizeHeight(); ++y) {
            const InventoryItem* item = grid.GetItem(x, y);
            // An item is met once for each cell it covers, so a 2 × 3 item turns up six times; the
            // set lets the first meeting through and drops the other five.
            if (!item || !seen.insert(item).second) continue;
            page.items.push_back({item->data->itemName, item->onGridPositionX,
                                  item->onGridPositionY, item->rotated});
        }
    }
    return page;
}

void SafeBoxPageFile::Save(const ItemGrid& grid, const std::string& saveFileName) {
    if (!grid.isSafeBoxGrid) {
        Log::Warning("尝试保存一个非保险箱的网格，操作已取消。");
        return;
    }
    if (saveFileName.empty()) {
        Log::Error("SaveItemsToJson 失败：提供的 saveFileName 不能为空！");
        return;
    }
    const std::filesystem::path path = DataFolder::Current().PathOf(saveFileName);
    // An empty grid is written too, as a page without items; otherwise items taken out of the box
    // would come back on the next load.
    Status written = Json::WriteRecord(path, Capture(grid));
    if (!written.Ok()) {
        Log::Error("保存保险箱数据失败: " + written.Error());
        return;
    }
    Log::Info("<color=green>保险箱数据成功保存至: " + path.string() + "</color>");
}

void SafeBoxPageFile::Load(ItemGrid& grid, const std::string& saveFileName) {
    Log::Info("<color=yellow>[ItemGrid]</color> LoadItemsFromJson() 方法开始执行，目标文件: " +
              saveFileName);
    if (!grid.isSafeBoxGrid) {
        Log::Warning("尝试加载到一个非保险箱的网格，操作已取消。");
        return;
    }
    // Cleared after the safe box check, so another kind of grid keeps its items, but before the
    // checks below, so that each early return leaves an empty grid and not the items of the page
    // shown before.
    grid.ClearAllItems();
    if (saveFileName.empty()) {
        Log::Error("LoadItemsFromJson 失败：提供的 saveFileName 不能为空！");
        Log::Info("<color=yellow>[ItemGrid]</color> 因文件名为空，已清空当前所有物品。");
        return;
    }
    Log::Info("<color=yellow>[ItemGrid]</color> 已清空当前所有物品，准备从JSON加载。");
    const std::filesystem::path path = DataFolder::Current().PathOf(saveFileName);
    // A missing file is the normal state of a box not saved yet, so it is neither an error nor
    // moved aside.
    if (!std::filesystem::exists(path)) {
        Log::Info("未找到保险箱存档: " + path.string() + "。将以空保险箱开始。");
        return;
    }
    Result<SerializableGridData> page = Json::ReadRecord<SerializableGridData>(path);
    if (!page.Ok()) {
        Log::Error("加载保险箱数据失败: " + page.Error());
        MoveAside(path);
        return;
    }
    Log::Info(Format("从JSON {0} 加载到 {1} 个物品。", saveFileName, page.Value().items.size()));
    if (!grid.itemDatabase) {
        Log::Error("ItemDatabase 未在 ItemGrid 中设置！无法加载物品。");
        return;
    }
    if (!grid.itemTemplate) {
        Log::Error("[ItemGrid] 未设置物品模板，无法创建任何物品。");
        return;
    }
    int number = 0;
    for (const SerializableItemData& entry : page.Value().items) {
        Log::Info(
            Format("<color=lime>[ItemGrid]</color> -------- 开始处理第 {0} 个物品: '{1}' --------",
                   ++number, entry.itemName));
        auto kind = grid.itemDatabase->GetItemByName(entry.itemName);
        if (!kind) {
            Log::Warning("无法在数据库中找到名为 '" + entry.itemName + "' 的物品。");
            // An unknown name costs only its own entry; the rest of the page still loads.
            continue;
        }
        Log::Info("<color=lime>[ItemGrid]</color> 成功在数据库中找到 '" + entry.itemName +
                  "' 的ItemData。");
        // Entries are placed in file order, so of two that claim the same cell the earlier one
        // stays and the later one is skipped.
        if (!PlaceStoredItem(grid, entry, std::move(kind))) {
            Log::Warning("[ItemGrid] 物品 '" + entry.itemName +
                         "' 的位置超出网格或已被占用，已跳过。");
        }
    }
    Log::Info("<color=cyan>保险箱数据成功从 " + path.string() + " 加载。</color>");
}

}  // namespace satchel
