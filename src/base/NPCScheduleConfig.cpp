/*
 * Looks up a day's schedule by its number, falling back to day 1.
 */
#include "src/base/NPCScheduleConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace satchel {

namespace {

DaySchedule* FirstOfDay(std::vector<DaySchedule>& days, std::int32_t day) {
    for (DaySchedule& schedule : days) {
        if (schedule.dayNumber == day) return &schedule;
    }
    return nullptr;
}

}  // namespace

// Day 31 becomes day 1 before the search. The result points into scheduleFor30Days, so changing
// that list can invalidate it; it is null only when day 1 has no entry either.
DaySchedule* NPCScheduleConfig::GetScheduleForDay(std::int32_t day) {
    if (day <= 0 || day > kDays) {
        Log::Warning(Format("天数 {0} 超出范围（1-30），使用第1天的数据", day));
        day = 1;
    }
    if (DaySchedule* found = FirstOfDay(scheduleFor30Days, day)) return found;
    Log::Error(Format("找不到第 {0} 天的排班数据！使用第1天作为默认", day));
    return FirstOfDay(scheduleFor30Days, 1);
}

}  // namespace satchel
