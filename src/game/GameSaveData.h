#pragma once
// The records of the save game, written field by field in declaration order.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace satchel {

/// One item of a saved grid: its kind, where its footprint starts, its turn and its rounds.
struct SavedItemData {
    std::string itemName;
    std::int32_t positionX = 0;
    std::int32_t positionY = 0;
    bool isRotated = false;
    /// Rounds loaded in a firearm; -1 for everything else and for a firearm never filled.
    std::int32_t currentAmmo = -1;
};
SATCHEL_JSON_RECORD_WITH_DEFAULTS(SavedItemData, itemName, positionX, positionY, isRotated,
                                  currentAmmo)

/// The items of one grid, found again by the grid object's name.
struct SavedGridData {
    std::string gridName;
    std::vector<SavedItemData> savedItems;
};
SATCHEL_JSON_RECORD_WITH_DEFAULTS(SavedGridData, gridName, savedItems)

/// The whole save file: when and where it was made, the run's quantities and the grids.
struct GameSaveData {
    std::string lastSaveTimeStr;
    std::int64_t lastSaveTimeTicks = 0;
    std::int32_t currentDay = 0;
    std::int32_t money = 0;
    std::int32_t contributionPoints = 0;
    std::int32_t stamina = 0;
    std::int32_t currentHealth = 0;
    /// 1 at the home base, 2 anywhere else with a player.
    std::int32_t currentLocationId = 1;
    /// The weapon slot first, then the backpack grids.
    std::vector<SavedGridData> inventoryGridsData;
};
SATCHEL_JSON_RECORD_WITH_DEFAULTS(GameSaveData, lastSaveTimeStr, lastSaveTimeTicks, currentDay,
                                  money, contributionPoints, stamina, currentHealth,
                                  currentLocationId, inventoryGridsData)

}  // namespace satchel
