#pragma once
// The records the main menu reads and keeps: the part of the save it looks at, the record of
// runs that ended away from home, and the log of menu openings.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace satchel {

/// What the main menu reads of the save file.
struct SimpleSaveData {
    std::int32_t currentLocationId = 1;
    std::string lastSaveTimeStr;
    std::int64_t lastSaveTimeTicks = 0;
};
SATCHEL_JSON_RECORD_WITH_DEFAULTS(SimpleSaveData, currentLocationId, lastSaveTimeStr,
                                  lastSaveTimeTicks)

/// Every run that ended during an expedition, oldest first, with its likely cause.
struct UnsafeSaveRecord {
    std::int32_t unsafeSaveCount = 0;
    std::vector<std::string> unsafeSaveTimes;
    std::vector<std::int64_t> timestampHistory;
    std::vector<std::string> failureReasons;
};
SATCHEL_JSON_RECORD_WITH_DEFAULTS(UnsafeSaveRecord, unsafeSaveCount, unsafeSaveTimes,
                                  timestampHistory, failureReasons)

/// The local time of every opening of the main menu, oldest first.
struct PlayerActivityLog {
    std::vector<std::string> activityTimesStr;
    std::vector<std::int64_t> activityTimesTicks;
};
SATCHEL_JSON_RECORD_WITH_DEFAULTS(PlayerActivityLog, activityTimesStr, activityTimesTicks)

}  // namespace satchel
