#pragma once
// The content the game plays with, loaded once at start from the assets folder.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "src/base/NPCScheduleConfig.h"
#include "src/content/DestinationLoader.h"
#include "src/content/ItemCatalogue.h"
#include "src/content/LootTableLibrary.h"
#include "src/content/QuestPools.h"
#include "src/dialogue/AllExpressions.h"
#include "src/dialogue/StoryAsset.h"
#include "src/inventory/LoadoutEntry.h"

namespace satchel {

/// Loads every content file, resolves names across them and runs the consistency pass.
/// The game starts only when Load reports no problem. Problem lines name each file by the
/// path it was read from.
class GameContent {
public:
    /// Loads the assets folder; every problem found is appended, one line each. The loaded
    /// content is kept even when there are problems, so a checker can report them all. When
    /// `knownScene` is given, every destination must name a scene it knows.
    static void Load(const std::filesystem::path& assetsFolder, std::vector<std::string>& problems,
                     const DestinationLoader::SceneCheck& knownScene = {});
    /// The item catalogue and rarity colours of the last Load.
    static const ItemCatalogue& Items();
    /// The starting loadout of the last Load, every name known to Items().
    static const std::vector<LoadoutEntry>& Loadout();
    /// The loot tables of the last Load, their rows resolved against the catalogue.
    static const LootTableLibrary& LootTables();
    /// The compiled story of that name (its file name without ".json") from the last Load,
    /// or none when there is no such story.
    static std::shared_ptr<const StoryAsset> Story(const std::string& name);
    /// The quest pools of the last Load, every requirement an item some loot table yields.
    static const QuestPools& Quests();
    /// The portrait table of conversations from the last Load.
    static const std::vector<AllExpressions>& Portraits();
    /// The world map's destinations of the last Load, their loot tables resolved.
    static const DestinationList& Destinations();
    /// The schedule of characters on duty from the last Load, its stories resolved.
    static std::shared_ptr<NPCScheduleConfig> Schedule();
};

}  // namespace satchel
