#pragma once
// A delivery quest of the home base, as authored in the quest pools.

#include <cstdint>
#include <memory>
#include <string>

namespace satchel {

struct ItemData;

/// Which pool a quest belongs to; descriptive only.
enum class QuestDifficulty : std::int32_t { Easy = 0, Hard = 1 };

/// An item kind and how many copies a quest asks for.
struct QuestRequirement {
    /// The kind asked for; empty means no requirement.
    std::shared_ptr<const ItemData> itemData;
    std::int32_t amount = 0;
};

/// Up to two kinds of items to deliver, the reward, and the price of buying the quest out.
struct QuestData {
    std::string questName;
    std::string description;
    QuestDifficulty difficulty = QuestDifficulty::Easy;
    QuestRequirement requirement1;
    QuestRequirement requirement2;
    std::int32_t moneyReward = 0;
    std::int32_t contributionPointReward = 0;
    std::int32_t buyoutCost = 0;
};

}  // namespace satchel
