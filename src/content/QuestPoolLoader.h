#pragma once
// Reads the quest pools and checks every quest against the catalogue and the loot tables.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "src/content/QuestPools.h"

namespace satchel {

class FieldReader;
class ItemDatabase;
class LootTableLibrary;

/// Reads quests.json: "easy" and "hard" arrays of quests with a unique "questName", a
/// "description", one or two "requirements" ({"item", "amount"}: a catalogue item that some
/// loot table yields, at least one copy), and "moneyReward", "contributionPointReward" and
/// "buyoutCost" (not negative). Every problem becomes one line.
class QuestPoolLoader {
public:
    /// Names are resolved in `items` and checked against `loot`; both must outlive the loader.
    QuestPoolLoader(const ItemDatabase& items, const LootTableLibrary& loot);

    /// The pools in the text; `sourceName` names the file in problem lines.
    QuestPools Parse(std::string_view text, const std::string& sourceName,
                     std::vector<std::string>& problems) const;
    /// The pools in the file.
    QuestPools Load(const std::filesystem::path& file, const std::string& sourceName,
                    std::vector<std::string>& problems) const;

    /// Requirements a quest may have.
    static constexpr size_t kMaxRequirements = 2;

private:
    QuestPools Read(const nlohmann::ordered_json& root, const std::string& source,
                    std::vector<std::string>& problems) const;
    /// Where problem lines go, and the quest names met so far (unique across both pools).
    struct Reading {
        const std::string& source;
        std::vector<std::string>& problems;
        std::vector<std::string> names;
    };
    std::vector<std::shared_ptr<const QuestData>> ReadPool(const nlohmann::ordered_json& pool,
                                                           std::string_view key,
                                                           QuestDifficulty difficulty,
                                                           Reading& reading) const;
    QuestData ReadQuest(FieldReader& fields, QuestDifficulty difficulty) const;
    void ReadRequirements(FieldReader& fields, const std::string& where, Reading& reading,
                          QuestData& quest) const;
    QuestRequirement ReadRequirement(FieldReader& fields) const;
    bool AnyTableYields(const ItemData& item) const;

    const ItemDatabase& items_;
    const LootTableLibrary& loot_;
};

}  // namespace satchel
