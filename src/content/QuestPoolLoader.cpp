/*
 * Builds the easy and hard quest pools from JSON and checks each quest against the item catalogue
 * and the loot tables. Load and Parse both end in Read, which runs ReadPool once per pool;
 * ReadPool has ReadQuest fill the plain fields and ReadRequirements the items to deliver. A
 * Reading object carries the problem list and the names met so far through both pools. Quests with
 * problems stay in the result, so the pools are fit for use only if no problem was added.
 */
#include "src/content/QuestPoolLoader.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "src/content/ContentFile.h"
#include "src/content/FieldReader.h"
#include "src/content/LootTableLibrary.h"
#include "src/inventory/ItemDatabase.h"

namespace satchel {

namespace {

// Zero is accepted. A missing key is reported and leaves `value` as it was, so the range test is
// made only for a key that is present.
void RequireNotNegative(FieldReader& fields, std::string_view key, std::int32_t& value) {
    if (!fields.Has(key)) return fields.Problem(key, "missing");
    fields.Read(key, value);
    if (value < 0) fields.Problem(key, Format("must not be negative (is {0})", value));
}

}  // namespace

QuestPoolLoader::QuestPoolLoader(const ItemDatabase& items, const LootTableLibrary& loot)
    : items_(items), loot_(loot) {}

QuestPools QuestPoolLoader::Load(const std::filesystem::path& file, const std::string& sourceName,
                                 std::vector<std::string>& problems) const {
    // No root gives two empty pools.
    std::optional<nlohmann::ordered_json> root = ContentFile::Read(file, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : QuestPools{};
}

QuestPools QuestPoolLoader::Parse(std::string_view text, const std::string& sourceName,
                                  std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Parse(text, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : QuestPools{};
}

QuestPools QuestPoolLoader::Read(const nlohmann::ordered_json& root, const std::string& source,
                                 std::vector<std::string>& problems) const {
    QuestPools pools;
    if (!root.is_object()) {
        problems.push_back(source + ": expected an object with \"easy\" and \"hard\"");
        return pools;
    }
    FieldReader top(root, source, "the top level", problems);
    // Both pools are fetched before the unknown fields are reported, so these two keys count as
    // asked for by then.
    const nlohmann::ordered_json* easy = top.Field("easy");
    const nlohmann::ordered_json* hard = top.Field("hard");
    top.ReportUnknownFields();
    // Shared by both passes of the loop, which is what makes names unique across pools: a name
    // used in "easy" and again in "hard" is reported at the hard quest. It holds references to the
    // arguments of this call and must not outlive it.
    Reading reading{source, problems, {}};
    for (auto [pool, key, difficulty, into] :
         {std::tuple{easy, "easy", QuestDifficulty::Easy, &pools.easy},
          std::tuple{hard, "hard", QuestDifficulty::Hard, &pools.hard}}) {
        // The day's offers need one easy quest at least; the hard pool may be empty.
        if (!pool || !pool->is_array() || (pool->empty() && difficulty == QuestDifficulty::Easy))
            top.Problem(key, !pool ? "missing" : pool->is_array() ? "empty" : "expected an array");
        else
            *into = ReadPool(*pool, key, difficulty, reading);
    }
    return pools;
}

// Elements that are no objects are skipped, so positions in the result can differ from those in
// the file: after a skipped easy[1], the quest at easy[2] is stored at index 1. Problem lines use
// the file's index.
std::vector<std::shared_ptr<const QuestData>> QuestPoolLoader::ReadPool(
    const nlohmann::ordered_json& pool, std::string_view key, QuestDifficulty difficulty,
    Reading& reading) const {
    std::vector<std::shared_ptr<const QuestData>> quests;
    for (size_t index = 0; index < pool.size(); ++index) {
        std::string where = Format("{0}[{1}]", key, index);
        if (!pool[index].is_object()) {
            reading.problems.push_back(
                Format("{0} at {1}: expected an object", reading.source, where));
            continue;
        }
        FieldReader fields(pool[index], reading.source, where, reading.problems);
        QuestData quest = ReadQuest(fields, difficulty);
        ReadRequirements(fields, where, reading, quest);
        fields.ReportUnknownFields();
        auto& names = reading.names;
        // Nameless quests are left out of this test because ReadQuest has reported them already;
        // two of them are not called duplicates of each other.
        if (!quest.questName.empty() &&
            std::find(names.begin(), names.end(), quest.questName) != names.end())
            fields.Problem("questName", Format("duplicate quest name '{0}'", quest.questName));
        // Copies the name, so it has to come before the quest is moved from below.
        names.push_back(quest.questName);
        quests.push_back(std::make_shared<const QuestData>(std::move(quest)));
    }
    return quests;
}

// Fills everything but the requirements, which ReadPool adds afterwards through ReadRequirements.
QuestData QuestPoolLoader::ReadQuest(FieldReader& fields, QuestDifficulty difficulty) const {
    QuestData quest;
    quest.difficulty = difficulty;
    fields.Read("questName", quest.questName);
    if (quest.questName.empty()) fields.Problem("questName", "missing or empty");
    fields.Read("description", quest.description);
    if (quest.description.empty()) fields.Problem("description", "missing or empty");
    RequireNotNegative(fields, "moneyReward", quest.moneyReward);
    RequireNotNegative(fields, "contributionPointReward", quest.contributionPointReward);
    RequireNotNegative(fields, "buyoutCost", quest.buyoutCost);
    return quest;
}

void QuestPoolLoader::ReadRequirements(FieldReader& fields, const std::string& where,
                                       Reading& reading, QuestData& quest) const {
    const nlohmann::ordered_json* list = fields.Field("requirements");
    // A list of the wrong length is refused as a whole: with three items none is read, and both
    // requirements keep their defaults.
    if (!list || !list->is_array() || list->empty() || list->size() > kMaxRequirements) {
        fields.Problem("requirements", !list               ? "missing"
                                       : !list->is_array() ? "expected an array"
                                                           : "must hold one or two items");
        return;
    }
    for (size_t index = 0; index < list->size(); ++index) {
        std::string itemWhere = Format("{0}.requirements[{1}]", where, index);
        if (!(*list)[index].is_object()) {
            reading.problems.push_back(
                Format("{0} at {1}: expected an object", reading.source, itemWhere));
            continue;
        }
        // The position in the file picks the slot: index 0 fills requirement1 and index 1
        // requirement2. If element 0 was skipped, element 1 still goes to requirement2.
        FieldReader item((*list)[index], reading.source, itemWhere, reading.problems);
        (index == 0 ? quest.requirement1 : quest.requirement2) = ReadRequirement(item);
        item.ReportUnknownFields();
    }
}

QuestRequirement QuestPoolLoader::ReadRequirement(FieldReader& fields) const {
    QuestRequirement requirement;
    std::optional<std::string> name = fields.ReadText("item");
    // The branches depend on their order. The second stores the catalogue entry while testing it,
    // so an unknown name leaves itemData null, and the third may dereference it because the lookup
    // has succeeded by then.
    if (!name) {
        if (!fields.Has("item")) fields.Problem("item", "missing");
    } else if (!(requirement.itemData = items_.GetItemByName(*name))) {
        fields.Problem("item", Format("unknown item '{0}'", *name));
    } else if (!AnyTableYields(*requirement.itemData)) {
        // A quest no expedition can supply could only ever be bought out.
        fields.Problem("item", Format("no loot table yields '{0}'", *name));
    }
    if (!fields.Has("amount")) fields.Problem("amount", "missing");
    fields.Read("amount", requirement.amount);
    // The Has test keeps a missing amount to its one "missing" line; an amount of 0 that was given
    // reads "must be at least 1 (is 0)".
    if (fields.Has("amount") && requirement.amount < 1)
        fields.Problem("amount", Format("must be at least 1 (is {0})", requirement.amount));
    return requirement;
}

// Matches by item name and passes over rows without an item. With no tables it is false for every
// item, so the loot library has to be filled before quests are read.
bool QuestPoolLoader::AnyTableYields(const ItemData& item) const {
    return std::any_of(loot_.tables.begin(), loot_.tables.end(), [&item](const LootTable& table) {
        return std::any_of(table.rows.begin(), table.rows.end(), [&item](const LootItem& row) {
            return row.itemData && row.itemData->itemName == item.itemName;
        });
    });
}

}  // namespace satchel
