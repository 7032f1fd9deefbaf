#pragma once
// What the day transition scene needs to know: which days it shows and where it returns.

#include <cstdint>
#include <string>

namespace satchel {

/// Written at each day change, read by the calendar scene; one per process.
class DayTransitionData {
public:
    /// The day that ends.
    static inline std::int32_t DayFrom = 1;
    /// The day that begins.
    static inline std::int32_t DayTo = 1;
    /// The scene loaded when the calendar animation ends.
    static inline std::string SceneToReturnTo = "BaseHomeAndWorldMap";
    /// Every day placed on one grid, without the next month's anchor; nothing sets it.
    static inline bool IsEndlessMode = false;

    /// Back to the values of a new process.
    static void Reset();
};

}  // namespace satchel
