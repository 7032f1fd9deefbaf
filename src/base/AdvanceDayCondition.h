#pragma once
// Whether the day may end now, as the daily quests answer it.

#include <cstdint>

namespace satchel {

/// The quest manager's answer to a sleep request.
enum class AdvanceDayCondition : std::int32_t {
    CanAdvance = 0,
    QuestNotAccepted = 1,
    QuestNotCompleted = 2,
};

}  // namespace satchel
