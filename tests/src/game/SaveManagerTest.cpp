/*
 * Runs SaveManager from end to end: scene loads that save by themselves, direct saves, and a
 * Continue that loads through a scene change. Results are read back from the file as ordered JSON
 * or from the live grids and statistics. Without MakePlayer() there is no player in the scene, and
 * a scene load then neither saves nor carries out a requested load. That request waits in the
 * static isLoadRequested until a scene with a player is entered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/ManualClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/game/PlayerStats.h"
#include "src/game/SaveManager.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/ItemDatabase.h"
#include "src/inventory/ItemGrid.h"
#include "src/player/PlayerController.h"
#include "src/player/WeaponStats.h"
#include "tests/engine/io/TemporaryFolder.h"
#include "tests/src/inventory/GridContents.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {
namespace {

using nlohmann::ordered_json;

/// A persistent player with a weapon slot and two backpack grids, statistics and the save
/// manager, in a data folder of its own; scenes named by the tests build nothing.
class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        Clock::Install(&clock);
        ASSERT_TRUE(folder.InstallAsDataFolder());
        for (const char* name : {"BaseHomeAndWorldMap", "MapA", "DriveCutscene", "Menu"}) {
            SceneManager::Register(name, [] {});
        }
        // The sizes are width and height in cells: the crate takes 2 by 3, the coin 1 by 1 and the
        // pistol 2 by 1.
        catalogue.allItems = {MakeItemData("Crate", 2, 3), MakeItemData("Coin", 1, 1),
                              MakeItemData("Pistol", 2, 1, ItemType::Firearm)};
        // The catalogue is a plain member of the fixture, so OnEnable() is called by hand, and
        // only after the item list is filled.
        catalogue.OnEnable();
        stats = GameObject::Create("Stats")->AddComponent<PlayerStats>();
        saves = GameObject::Create("Saves")->AddComponent<SaveManager>();
        saves->cutsceneSceneNames = {"DriveCutscene"};
        runner.Step();
        Log::ClearCapture();
    }
    // The clock belongs to the fixture, so it is taken out of use before it is destroyed.
    void TearDown() override { Clock::Install(nullptr); }

    void MakePlayer() {
        canvas = Canvas::Create("Canvas");
        // The grids are children of this canvas and persist with it, so the pointers in the
        // fixture stay usable after Load().
        DontDestroyOnLoad(canvas->gameObject());
        slot = MakeGrid("WeaponSlot", 4, 2);
        pack = MakeGrid("Backpack", 4, 3);
        pocket = MakeGrid("Pocket", 2, 2);
        GameObject* avatar = GameObject::Create("Player");
        avatar->tag = "Player";
        player = avatar->AddComponent<PlayerController>();
        // The weapon slot is kept apart from the backpack grids; in the save it comes first,
        // followed by these two in list order.
        player->weaponSlotGrid = slot;
        player->inventoryGrids = {pack, pocket};
        runner.Step();
    }
    ItemGrid* MakeGrid(std::string name, int width, int height) {
        // Uses the canvas as parent, so MakePlayer() has to create it before a grid is made; the
        // same holds for Put().
        GameObject* object =
            GameObject::CreateWith<RectTransform>(std::move(name), canvas->transform());
        auto* grid = object->AddComponent<ItemGrid>();
        grid->gridSizeWidth = width;
        grid->gridSizeHeight = height;
        grid->itemDatabase = &catalogue;
        grid->itemTemplate = itemTemplate;
        return grid;
    }
    InventoryItem* Put(const std::string& name, ItemGrid* grid, int x, int y, bool turned = false) {
        GameObject* object = Instantiate(itemTemplate, canvas->transform());
        object->name = name;
        auto* item = object->GetComponent<InventoryItem>();
        item->Set(catalogue.GetItemByName(name));
        // Turned before it is placed, so that the grid reserves the cells of the turned shape. A
        // turned crate is 3 by 2 and at (1, 0) fills columns 1 to 3 of the four in the backpack.
        if (turned) item->Rotate();
        grid->PlaceItem(*item, x, y);
        return item;
    }
    void Load(const char* scene) {
        SceneManager::LoadScene(scene);
        // After two frames the scene change and the save or load it sets off are both complete.
        runner.Step(2);
    }
    ordered_json SavedFile() const {
        Result<ordered_json> read = Json::ReadFile(saves->GetSaveFilePath());
        // A failed read is reported, and an empty document lets the remaining checks of the test
        // go on.
        EXPECT_TRUE(read.Ok()) << read.Error();
        return read.Ok() ? read.Value() : ordered_json();
    }

    TemporaryFolder folder;
    ManualClock clock{DateTime::FromParts(2024, 6, 10, 13, 45, 30)};
    HeadlessRunner runner;
    ItemDatabase catalogue;
    Template itemTemplate = InventoryItemTemplate::Create();
    PlayerStats* stats = nullptr;
    SaveManager* saves = nullptr;
    Canvas* canvas = nullptr;
    ItemGrid* slot = nullptr;
    ItemGrid* pack = nullptr;
    ItemGrid* pocket = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(SaveManagerTest, ASceneLoadWithAPlayerWritesEveryKeyInOrderAndTheLocation) {
    MakePlayer();
    Load("BaseHomeAndWorldMap");
    ordered_json saved = SavedFile();
    std::vector<std::string> keys;
    // ordered_json keeps members in file order, whereas the default json type would sort them by
    // key and hide a change in the order.
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"lastSaveTimeStr", "lastSaveTimeTicks", "currentDay",
                                        "money", "contributionPoints", "stamina", "currentHealth",
                                        "currentLocationId", "inventoryGridsData"}));
    EXPECT_EQ(saved["lastSaveTimeStr"], "2024-06-10 星期一 13:45:30");
    EXPECT_EQ(saved["lastSaveTimeTicks"], clock.Now().Ticks());
    EXPECT_EQ(saved["money"], 2000);
    EXPECT_EQ(saved["currentLocationId"], 1);
    EXPECT_TRUE(Log::Contains(
        "<color=cyan>场景切换自动存档触发：进入 BaseHomeAndWorldMap (ID: 1)</color>"));

    Load("MapA");
    // Home is saved as location 1 and MapA as 2. MainMenuController treats a save with 2 as an
    // ending away from home.
    EXPECT_EQ(SavedFile()["currentLocationId"], 2);
}

TEST_F(SaveManagerTest, ACutsceneNeitherSavesNorMovesTheLocation) {
    MakePlayer();
    Load("MapA");
    // Makes the live money 2005, so a save during the cutscene would be visible. The file must
    // still hold the 2000 written on entering MapA.
    stats->AddMoney(5);
    Load("DriveCutscene");
    EXPECT_EQ(saves->currentLocationId, 2);
    EXPECT_EQ(SavedFile()["money"], 2000);
    EXPECT_TRUE(Log::Contains("进入过场动画: DriveCutscene，位置ID保持为: 2"));
}

TEST_F(SaveManagerTest, ASceneWithoutAPlayerWritesNothing) {
    Load("Menu");
    // No player was made in this test, so the scene load had nothing to save and no file may
    // appear.
    EXPECT_FALSE(std::filesystem::exists(saves->GetSaveFilePath()));
}

TEST_F(SaveManagerTest, GridsAreListedWeaponSlotFirstWithEachItemOnceByItsOrigin) {
    MakePlayer();
    Put("Pistol", slot, 0, 0);
    // The items are placed in a different order from the one expected in the file, so the result
    // cannot come from the order of placing.
    Put("Coin", pack, 3, 2);
    Put("Crate", pack, 1, 0);
    Put("Coin", pack, 0, 1);
    saves->SaveGame();
    // Kept in a named variable because grids below refers into it, and SavedFile() returns a new
    // document by value.
    const ordered_json saved = SavedFile();
    const ordered_json& grids = saved["inventoryGridsData"];
    ASSERT_EQ(grids.size(), 3u);
    EXPECT_EQ(grids[0]["gridName"], "WeaponSlot");
    EXPECT_EQ(grids[1]["gridName"], "Backpack");
    EXPECT_EQ(grids[2]["gridName"], "Pocket");
    std::vector<std::string> order;
    for (const auto& item : grids[1]["savedItems"]) {
        order.push_back(item["itemName"].get<std::string>() + "@" +
                        std::to_string(item["positionX"].get<int>()) + "," +
                        std::to_string(item["positionY"].get<int>()));
    }
    // Cells are visited column by column, from top index to bottom: (0,1), (1,0), (3,2). Row by
    // row the crate would come first. The crate covers six cells but is written once, at its
    // origin.
    EXPECT_EQ(order, (std::vector<std::string>{"Coin@0,1", "Crate@1,0", "Coin@3,2"}));
}

TEST_F(SaveManagerTest, TheHeldGunsRoundsAreWrittenIntoItsItemBeforeSaving) {
    MakePlayer();
    InventoryItem* gun = Put("Pistol", slot, 0, 0);
    auto* weapon = GameObject::Create("Held")->AddComponent<WeaponStats>();
    player->currentWeaponInstance = weapon;
    // While a gun is held its rounds are counted on the weapon instance. Saving has to copy the 7
    // into the item first, because the file is written from the items.
    weapon->currentAmmo = 7;
    saves->SaveGame();
    EXPECT_EQ(gun->currentAmmo, 7);
    EXPECT_EQ(SavedFile()["inventoryGridsData"][0]["savedItems"][0]["currentAmmo"], 7);
}

TEST_F(SaveManagerTest, ContinueRestoresStatisticsAndGridsAndDropsUnknownNames) {
    MakePlayer();
    Put("Crate", pack, 1, 0, true);
    Put("Coin", pocket, 1, 1);
    stats->AddMoney(345);
    saves->SaveGame();
    ordered_json edited = SavedFile();
    // Index 2 is the pocket. The added entry names an item the catalogue lacks, and it must
    // disappear without costing the coin beside it.
    edited["inventoryGridsData"][2]["savedItems"].push_back(
        {{"itemName", "NoSuchThing"}, {"positionX", 0}, {"positionY", 0}});
    edited["currentHealth"] = 0;
    ASSERT_TRUE(Json::WriteFile(saves->GetSaveFilePath(), edited).Ok());

    // Changes the live state after saving, so the checks below pass only if the values really come
    // from the file: 2000 + 345 = 2345 money and the crate back in its place.
    stats->DeductMoney(1000);
    pack->ClearAllItems();
    saves->LoadGameAndSwitchScene("BaseHomeAndWorldMap");
    // The call only records the request; the data is loaded once the new scene has been entered.
    EXPECT_TRUE(SaveManager::isLoadRequested);
    runner.Step(2);

    EXPECT_FALSE(SaveManager::isLoadRequested);
    EXPECT_EQ(stats->Money(), 2345);
    EXPECT_EQ(stats->CurrentHealth(), stats->MaxHealth());  // a saved 0 comes back full
    // The trailing r marks the item as turned, so the rotation has to survive saving and loading.
    EXPECT_EQ(GridContents(*pack), (std::vector<std::string>{"Crate@1,0r"}));
    EXPECT_EQ(GridContents(*pocket), (std::vector<std::string>{"Coin@1,1"}));
    EXPECT_TRUE(Log::Contains("<color=green>===== 游戏数据加载完成！ =====</color>"));
}

TEST_F(SaveManagerTest, ALoadWaitsForTheFirstSceneWithAPlayer) {
    // Holds money and nothing else, so loading also has to manage with the other keys absent.
    ASSERT_TRUE(Json::WriteFile(saves->GetSaveFilePath(), {{"money", 77}}).Ok());
    saves->LoadGameAndSwitchScene("Menu");
    runner.Step(2);
    EXPECT_TRUE(SaveManager::isLoadRequested);
    EXPECT_EQ(stats->Money(), 2000);

    MakePlayer();
    // The waiting load has to come before the automatic save of this scene, which would otherwise
    // overwrite 77 with the live 2000.
    Load("MapA");
    EXPECT_FALSE(SaveManager::isLoadRequested);
    EXPECT_EQ(stats->Money(), 77);
}

TEST_F(SaveManagerTest, ContinueWithoutASaveIsRefusedAndStaysInTheScene) {
    saves->LoadGameAndSwitchScene("BaseHomeAndWorldMap");
    runner.Step(2);
    EXPECT_FALSE(SaveManager::isLoadRequested);
    // With no file to load, the scene change is refused as well, so the player does not arrive
    // home with a state that was never loaded.
    EXPECT_NE(SceneManager::GetActiveScene().name, "BaseHomeAndWorldMap");
    EXPECT_TRUE(Log::Contains("加载失败：存档文件不存在！", LogLevel::Error));
}

TEST_F(SaveManagerTest, AnUnreadableSaveFallsBackToThePreviousVersionWithAWarning) {
    MakePlayer();
    stats->AddMoney(1);
    saves->SaveGame();
    stats->AddMoney(1);
    saves->SaveGame();
    // Spoils only the newest save, which held 2002. The version before it held 2001, and that is
    // the amount expected after loading.
    ASSERT_TRUE(Files::WriteAll(saves->GetSaveFilePath(), "{\"money\": 12,").Ok());

    saves->LoadGame();
    EXPECT_EQ(stats->Money(), 2001);
    EXPECT_TRUE(Log::Contains("game-save.json", LogLevel::Warning));
    // The broken text is 13 characters long, so the parser reports the position just after its
    // end, column 14.
    EXPECT_TRUE(Log::Contains("line 1, column 14", LogLevel::Warning));
}

TEST_F(SaveManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsTheRole) {
    GameObject* copy = GameObject::Create("Copy");
    copy->AddComponent<SaveManager>();
    runner.Step();
    EXPECT_EQ(SaveManager::Instance.get(), saves);
    // The counted manager is the first one: the copy has to remove itself within a single frame
    // and must not take over Instance.
    EXPECT_EQ(FindObjectsOfType<SaveManager>(true).size(), 1u);
}

}  // namespace
}  // namespace satchel
