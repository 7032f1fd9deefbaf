#pragma once
// The home base's delivery quests as the content defines them.

#include <memory>
#include <vector>

#include "src/base/QuestData.h"

namespace satchel {

/// The two pools the daily offers are drawn from, in file order.
struct QuestPools {
    std::vector<std::shared_ptr<const QuestData>> easy;
    std::vector<std::shared_ptr<const QuestData>> hard;
};

}  // namespace satchel
