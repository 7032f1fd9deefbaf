/*
 * Uses the home safe box through its buttons and checks that items placed on a page reach that
 * page's JSON file and come back from it. Every test gets a temporary data folder, so real files
 * are written without touching other tests. Switching to another page saves the current one and
 * loads the next, and closing saves as well. Further tests start from a page file with an unknown
 * item or broken text, or use a grid that is not marked as a safe box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/containers/HomeSafeBoxManager.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/ItemDatabase.h"
#include "src/inventory/ItemGrid.h"
#include "tests/engine/io/TemporaryFolder.h"
#include "tests/src/inventory/GridContents.h"
#include "tests/src/inventory/TestItems.h"

namespace satchel {
namespace {

/// A safe box panel with its page grid and four page buttons in a data folder of its own.
class HomeSafeBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        // Installed before the box exists, so that its reads and writes go to the temporary
        // folder.
        ASSERT_TRUE(folder.InstallAsDataFolder());
        auto gun = MakeItemData("Pistol", 2, 1, ItemType::Firearm);
        gun->maxAmmo = 15;
        catalogue.allItems = {MakeItemData("Gold", 1, 1), MakeItemData("Vase", 2, 1), gun};
        // Must follow the assignment of the list, as Put and the page loading look items up by
        // name.
        catalogue.OnEnable();
        canvas = Canvas::Create("Canvas");
        GameObject* panel = Child("SafeBoxPanel", canvas->gameObject());
        grid = Child("SafeBoxGrid", panel)->AddComponent<ItemGrid>();
        grid->gridSizeWidth = 4;
        grid->gridSizeHeight = 3;
        // Without this mark the grid refuses to save or load pages.
        grid->isSafeBoxGrid = true;
        grid->itemDatabase = &catalogue;
        grid->itemTemplate = itemTemplate;
        // The manager sits on the canvas and not on the panel, so it stays active while the panel
        // is hidden.
        box = canvas->gameObject()->AddComponent<HomeSafeBoxManager>();
        box->safeBoxPanel = panel;
        box->safeBoxGrid = grid;
        // With no animation the panel is hidden at once, so tests can check it right after
        // pressing the button.
        box->closeAnimation = HomeSafeBoxManager::CloseAnimType::None;
        box->closeButton = Child("Close", panel)->AddComponent<Button>();
        // The position in the list is the page number, so the button at index 2 opens page 2.
        for (int i = 0; i < 4; ++i) {
            box->pageButtons.push_back(
                Child(("Page" + std::to_string(i)).c_str(), panel)->AddComponent<Button>());
        }
        runner.Step();
        Log::ClearCapture();
    }
    static GameObject* Child(const char* name, GameObject* parent) {
        return GameObject::CreateWith<RectTransform>(name, parent->transform());
    }
    // Creates an item in the grid and returns it. It is turned before it is placed, so the grid
    // reserves the cells of the turned shape.
    InventoryItem* Put(const char* name, int x, int y, bool turned = false) {
        GameObject* object = Instantiate(itemTemplate, grid->transform());
        object->name = name;
        auto* item = object->GetComponent<InventoryItem>();
        item->Set(catalogue.GetItemByName(name));
        if (turned) item->Rotate();
        grid->PlaceItem(*item, x, y);
        return item;
    }
    // Runs two frames after opening before a test looks at the grid.
    void Open() {
        box->OpenSafeBox();
        runner.Step(2);
    }
    // Each item reads as name@x,y, with an r at the end when it is turned.
    std::vector<std::string> Contents() const { return GridContents(*grid); }
    std::filesystem::path Page(int index) const {
        return folder / ("safebox-data-page" + std::to_string(index) + ".json");
    }

    TemporaryFolder folder;
    HeadlessRunner runner;
    ItemDatabase catalogue;
    Template itemTemplate = InventoryItemTemplate::Create();
    Canvas* canvas = nullptr;
    ItemGrid* grid = nullptr;
    HomeSafeBoxManager* box = nullptr;
};

TEST_F(HomeSafeBoxTest, AFreshBoxOpensEmptyAndClosingWritesAnEmptyPageZero) {
    Open();
    EXPECT_TRUE(box->safeBoxPanel->activeSelf());
    EXPECT_TRUE(Contents().empty());
    box->closeButton->Press();
    // The file must exist even though nothing was stored, with an empty list in it.
    Result<nlohmann::ordered_json> page = Json::ReadFile(Page(0));
    ASSERT_TRUE(page.Ok()) << page.Error();
    EXPECT_EQ(page.Value(), nlohmann::ordered_json::parse(R"({"items": []})"));
    EXPECT_FALSE(box->safeBoxPanel->activeSelf());
}

TEST_F(HomeSafeBoxTest, ItemsComeBackWithTheirCellsAndTurnsAfterVisitingAnotherPage) {
    Open();
    Put("Gold", 0, 0);
    // The vase is 2 wide and 1 high. In the last column of a grid four wide it fits only turned,
    // covering 3,0 and 3,1, so losing the turn would show.
    Put("Vase", 3, 0, true);
    Put("Gold", 1, 2);
    box->pageButtons[2]->Press();
    // Page 2 has no file yet and opens empty, without the items of page 0.
    EXPECT_TRUE(Contents().empty());
    EXPECT_EQ(box->currentPageIndex, 2);
    box->pageButtons[0]->Press();
    EXPECT_EQ(Contents(), (std::vector<std::string>{"Gold@0,0", "Gold@1,2", "Vase@3,0r"}));
    // The highlight follows the page: the selected button has its colour and the one just left is
    // back to the default.
    EXPECT_EQ(box->pageButtons[0]->colors.normalColor, box->selectedPageColor);
    EXPECT_EQ(box->pageButtons[2]->colors.normalColor, box->defaultPageColor);
}

TEST_F(HomeSafeBoxTest, AStoredGunComesBackFull) {
    Open();
    // The ammunition is not kept with the page. The gun leaves with 4 rounds and returns with the
    // 15 its item data allows.
    Put("Pistol", 0, 0)->currentAmmo = 4;
    box->pageButtons[1]->Press();
    box->pageButtons[0]->Press();
    ASSERT_NE(grid->GetItem(0, 0), nullptr);
    EXPECT_EQ(grid->GetItem(0, 0)->currentAmmo, 15);
}

TEST_F(HomeSafeBoxTest, TheCurrentPagesButtonChangesNothingAndWritesNothing) {
    Open();
    Put("Gold", 0, 0);
    box->pageButtons[0]->Press();
    // The missing file shows that pressing the button of the page already open does not save, even
    // with a new item in the grid.
    EXPECT_FALSE(std::filesystem::exists(Page(0)));
    EXPECT_TRUE(Log::Contains("已在第 0 页，无需切换。"));
}

TEST_F(HomeSafeBoxTest, AnUnknownNameIsDroppedAndTheRestLoads) {
    // Written by hand before opening, since an item the catalogue lacks could not be placed
    // through Put.
    ASSERT_TRUE(Files::WriteAll(Page(0), R"({"items": [
        {"itemName": "Gold", "positionX": 2, "positionY": 1, "isRotated": false},
        {"itemName": "Ghost", "positionX": 0, "positionY": 0, "isRotated": false}]})")
                    .Ok());
    Open();
    EXPECT_EQ(Contents(), std::vector<std::string>{"Gold@2,1"});
    EXPECT_TRUE(Log::Contains("无法在数据库中找到名为 'Ghost' 的物品。", LogLevel::Warning));
}

TEST_F(HomeSafeBoxTest, AnUnreadablePageIsKeptAsideAndNotOverwritten) {
    // The text stops in the middle of an entry, so it cannot be parsed.
    ASSERT_TRUE(Files::WriteAll(Page(0), "{\"items\": [ {\"itemName\": ").Ok());
    Open();
    EXPECT_TRUE(Contents().empty());
    EXPECT_EQ(Log::Count("加载保险箱数据失败: "), 1);
    // The original text is kept beside the page under an extra suffix, unchanged to the byte.
    Result<std::string> kept = Files::ReadAll(Page(0).string() + ".unreadable");
    ASSERT_TRUE(kept.Ok());
    EXPECT_EQ(kept.Value(), "{\"items\": [ {\"itemName\": ");
    // Closing saves the page as usual, and the copy set aside must still be there afterwards.
    box->closeButton->Press();
    EXPECT_TRUE(Files::ReadAll(Page(0).string() + ".unreadable").Ok());
}

TEST_F(HomeSafeBoxTest, OnlySafeBoxGridsReadOrWritePages) {
    // Both calls are refused with a warning of their own, and the save leaves no file behind.
    grid->isSafeBoxGrid = false;
    grid->SaveItemsToJson("safebox-data-page0.json");
    grid->LoadItemsFromJson("safebox-data-page0.json");
    EXPECT_FALSE(std::filesystem::exists(Page(0)));
    EXPECT_TRUE(Log::Contains("尝试保存一个非保险箱的网格，操作已取消。", LogLevel::Warning));
    EXPECT_TRUE(Log::Contains("尝试加载到一个非保险箱的网格，操作已取消。", LogLevel::Warning));
}

}  // namespace
}  // namespace satchel
