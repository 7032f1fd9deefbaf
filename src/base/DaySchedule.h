#pragma once
// The cast of one day of the run.

#include <cstdint>
#include <memory>
#include <vector>

#include "src/base/NPCActor.h"

namespace satchel {

/// The characters on duty on one day. Characters are shared records: one who works on many
/// days is the same record on each, so their talk of the day is remembered once.
struct DaySchedule {
    /// The day, 1..30.
    std::int32_t dayNumber = 0;
    std::vector<std::shared_ptr<NPCActor>> actorsOnDuty;
};

}  // namespace satchel
