#pragma once
// The records of a safe box page file.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace satchel {

/// One stored item: its kind, the top-left cell of its footprint and its turn.
struct SerializableItemData {
    std::string itemName;
    std::int32_t positionX = 0;
    std::int32_t positionY = 0;
    bool isRotated = false;
};
SATCHEL_JSON_RECORD_WITH_DEFAULTS(SerializableItemData, itemName, positionX, positionY, isRotated)

/// A whole page, its items in the order a scan column by column meets their first cell.
struct SerializableGridData {
    std::vector<SerializableItemData> items;
};
SATCHEL_JSON_RECORD(SerializableGridData, items)

}  // namespace satchel
