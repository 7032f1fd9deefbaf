#pragma once
// The schedule of the run: who is on duty at the home base on each of its 30 days.

#include <cstdint>
#include <vector>

#include "src/base/DaySchedule.h"

namespace satchel {

/// One entry per day, matched by its day number rather than its place in the list.
struct NPCScheduleConfig {
    /// The last day of the run.
    static constexpr std::int32_t kDays = 30;

    std::vector<DaySchedule> scheduleFor30Days;

    /// The cast of a day; a day outside 1..30 or missing from the list gets day 1's.
    DaySchedule* GetScheduleForDay(std::int32_t day);
};

}  // namespace satchel
