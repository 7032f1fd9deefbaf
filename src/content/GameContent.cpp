/*
 * Holds the loaded game content in function-local statics and hands it out through the getters.
 * Load fills them one after another, passing the earlier results to the loaders that resolve names
 * in them, while problems gather in the caller's list. Load does not stop at a problem, so later
 * files are still read against whatever the earlier ones yielded. Nothing here locks, so Load must
 * not run while another thread uses the content.
 */
#include "src/content/GameContent.h"

#include "src/content/AssetPictureCheck.h"
#include "src/content/ItemCatalogueLoader.h"
#include "src/content/LoadoutLoader.h"
#include "src/content/LootTableLoader.h"
#include "src/content/PortraitTableLoader.h"
#include "src/content/QuestPoolLoader.h"
#include "src/content/ScheduleLoader.h"
#include "src/content/StoryCheck.h"
#include "src/player/WeaponModelLibrary.h"

namespace satchel {

namespace {

// Created empty on the first call, so a getter used before Load returns an empty catalogue. The
// object itself stays in place, and a later Load only replaces its contents; the same pattern
// serves the other holders below.
ItemCatalogue& LoadedItems() {
    static ItemCatalogue items;
    return items;
}

std::vector<LoadoutEntry>& LoadedLoadout() {
    static std::vector<LoadoutEntry> loadout;
    return loadout;
}

LootTableLibrary& LoadedLootTables() {
    static LootTableLibrary tables;
    return tables;
}

std::vector<std::shared_ptr<const StoryAsset>>& LoadedStories() {
    static std::vector<std::shared_ptr<const StoryAsset>> stories;
    return stories;
}

std::vector<AllExpressions>& LoadedPortraits() {
    static std::vector<AllExpressions> portraits;
    return portraits;
}

// Starts with a default configuration, so Schedule returns a usable pointer even before the first
// Load.
std::shared_ptr<NPCScheduleConfig>& LoadedSchedule() {
    static std::shared_ptr<NPCScheduleConfig> schedule = std::make_shared<NPCScheduleConfig>();
    return schedule;
}

DestinationList& LoadedDestinations() {
    static DestinationList destinations;
    return destinations;
}

QuestPools& LoadedQuests() {
    static QuestPools quests;
    return quests;
}

}  // namespace

// Files are loaded in the order their names are resolved: later ones refer to earlier ones.
void GameContent::Load(const std::filesystem::path& assetsFolder,
                       std::vector<std::string>& problems,
                       const DestinationLoader::SceneCheck& knownScene) {
    // One check serves item icons, portraits and the schedule, so a picture named in several files
    // is decoded once per Load. It is local, so the next Load looks at the files afresh. The
    // lambdas refer to it and must not be called after this function returns.
    AssetPictureCheck pictures(assetsFolder);
    ItemCatalogueLoader items(&WeaponModelLibrary::Find, [&pictures](std::string_view icon) {
        return pictures.Problem(icon);
    });
    std::filesystem::path itemsFile = assetsFolder / "items.json";
    LoadedItems() = items.Load(itemsFile, itemsFile.string(), problems);
    std::filesystem::path loadoutFile = assetsFolder / "loadout.json";
    // Needs the item database filled just above; moved before the items, it would look up names in
    // an empty or outdated one.
    LoadedLoadout() =
        LoadoutLoader(LoadedItems().database).Load(loadoutFile, loadoutFile.string(), problems);
    std::filesystem::path lootFile = assetsFolder / "loot-tables.json";
    LoadedLootTables() =
        LootTableLoader(LoadedItems().database).Load(lootFile, lootFile.string(), problems);
    std::filesystem::path questFile = assetsFolder / "quests.json";
    // Takes both the items and the loot tables, so it has to follow the two of them.
    LoadedQuests() = QuestPoolLoader(LoadedItems().database, LoadedLootTables())
                         .Load(questFile, questFile.string(), problems);
    std::filesystem::path destinationFile = assetsFolder / "destinations.json";
    LoadedDestinations() = DestinationLoader(LoadedLootTables(), knownScene)
                               .Load(destinationFile, destinationFile.string(), problems);
    // The loop below appends, unlike the assignments used for the other content. Without the
    // clear, a second Load would keep the old stories, and Story would find those first.
    LoadedStories().clear();
    for (StoryAsset& story : StoryCheck::Run(assetsFolder / "stories", problems))
        LoadedStories().push_back(std::make_shared<const StoryAsset>(std::move(story)));
    auto picture = [&pictures](std::string_view path) { return pictures.Problem(path); };
    std::filesystem::path portraitFile = assetsFolder / "portraits.json";
    LoadedPortraits() =
        PortraitTableLoader(picture).Load(portraitFile, portraitFile.string(), problems);
    std::filesystem::path scheduleFile = assetsFolder / "schedule.json";
    // The loader looks up stories through GameContent::Story, which searches LoadedStories, so the
    // stories have to be in place by now.
    LoadedSchedule() = ScheduleLoader(&GameContent::Story, picture)
                           .Load(scheduleFile, scheduleFile.string(), problems);
}

const ItemCatalogue& GameContent::Items() {
    return LoadedItems();
}

const std::vector<LoadoutEntry>& GameContent::Loadout() {
    return LoadedLoadout();
}

const LootTableLibrary& GameContent::LootTables() {
    return LoadedLootTables();
}

// Compares names exactly and returns the first match, or nullptr when there is none. The caller
// shares ownership, so a story in use survives a later Load that clears the list.
std::shared_ptr<const StoryAsset> GameContent::Story(const std::string& name) {
    for (const auto& story : LoadedStories()) {
        if (story->name == name) return story;
    }
    return nullptr;
}

const std::vector<AllExpressions>& GameContent::Portraits() {
    return LoadedPortraits();
}

// Callers share one configuration that can be modified, so a change made by one is seen by the
// others. A later Load puts a new pointer in the holder, and those who kept the old one go on with
// the old schedule.
std::shared_ptr<NPCScheduleConfig> GameContent::Schedule() {
    return LoadedSchedule();
}

const DestinationList& GameContent::Destinations() {
    return LoadedDestinations();
}

const QuestPools& GameContent::Quests() {
    return LoadedQuests();
}

}  // namespace satchel
