/*
 * Opens chests in the window and follows what happens on screen and in the chest: items are
 * revealed one after another, and closing by whatever route writes the remaining items and the
 * number of revealed ones back. The shared chest holds three items with different reveal times,
 * listed in another order than they lie in the grid, so that the two orders can be told apart.
 * Tests let simulated time pass to reach a known point in the sequence, then close, reopen, empty
 * or replace the chest. Others cover the header, the cell backdrop, the interface button and scene
 * loads.
 */
#include "engine/core/SceneManager.h"
#include "src/containers/GridCellBackdrop.h"
#include "src/containers/RevealProgressBar.h"
#include "src/containers/UI_ChestTrigger.h"
#include "src/game/PanelStack.h"
#include "tests/src/containers/ChestWindowFixture.h"

namespace satchel {
namespace {

class ChestWindowTest : public ChestWindowFixture {
protected:
    void SetUp() override {
        // Must come first: it resets the engine and creates the canvas and window, and MakeChest
        // then runs a frame with them in place.
        ChestWindowFixture::SetUp();
        // Listed out of reading order: reading order is Watch, Coin, Radio.
        chest = MakeChest({{Timed("Coin", 1.5f), {2, 0}},
                           {Timed("Radio", 2.0f, 2, 1), {0, 1}},
                           {Timed("Watch", 1.0f), {0, 0}}});
    }
    /// Opens the chest and runs the frame after which its items exist.
    void Open() {
        chest->InteractWithChest();
        runner.Step();
    }
    // Looks the item up afresh on each call and gives null when no live item has the name. Closing
    // empties the grid, so a pointer should not be kept across it.
    InventoryItem* Item(const std::string& name) const {
        for (const Ref<InventoryItem>& item : window->itemsInGridUI) {
            if (item && item->data->itemName == name) return item.get();
        }
        return nullptr;
    }
    // Follows the order of the chest's own list, which need not be reading order.
    std::vector<std::string> WrittenBack() const {
        std::vector<std::string> names;
        for (const ChestItemState& entry : chest->chestContents)
            names.push_back(entry.itemData->itemName);
        return names;
    }
    ChestController* chest = nullptr;
};

TEST_F(ChestWindowTest, ItemsAreRevealedOneAtATimeInReadingOrderOverTheirOwnTimes) {
    Open();
    EXPECT_TRUE(window->IsInterfaceOpen());
    EXPECT_TRUE(backpack->activeSelf());
    // The movement controls are hidden while the chest is open and return when it closes.
    EXPECT_FALSE(moveControls->activeSelf());
    std::vector<std::string> revealing;
    float allRevealedAt = 0.0f;
    // Steps until the reveal routine has ended, with six simulated seconds as the limit; zero
    // means it has not ended yet.
    for (float t = 0.0f; t < 6.0f && allRevealedAt == 0.0f; t += runner.frameSeconds()) {
        for (const auto& [name, state] : Shown()) {
            // A name is added only when it differs from the last one, so an item that was revealed
            // twice with another in between would appear twice.
            if (state == State::Revealing && (revealing.empty() || revealing.back() != name))
                revealing.push_back(name);
        }
        // Catches the moment about half way through the watch's one second, when its bar should
        // stand near 0.5.
        if (t > 0.5f && t < 0.56f)
            EXPECT_NEAR(Item("Watch")->GetComponent<RevealProgressBar>()->progress(), 0.5f, 0.06f);
        runner.Step();
        // The step has just run, so its duration is added to the time at which the loop began this
        // pass.
        if (!window->revealRoutine) allRevealedAt = t + runner.frameSeconds();
    }
    EXPECT_EQ(revealing, (std::vector<std::string>{"Watch", "Coin", "Radio"}));
    // The times follow one another: 1.0 + 1.5 + 2.0 = 4.5 seconds, with slack for little more than
    // one frame.
    EXPECT_NEAR(allRevealedAt, 4.5f, 0.06f);
    EXPECT_EQ(Log::Count("所有物品识别完毕。"), 1);
    window->CloseChestAndSaveChanges();
    EXPECT_EQ(chest->revealProgressIndex, 3);
    // The contents keep the order in which the chest listed them, although they were revealed as
    // Watch, Coin, Radio.
    EXPECT_EQ(WrittenBack(), (std::vector<std::string>{"Coin", "Radio", "Watch"}));
    EXPECT_TRUE(moveControls->activeSelf());
    EXPECT_FALSE(backpack->activeSelf());
}

TEST_F(ChestWindowTest, AChestStartedWhileTheWindowWasAwayFindsItWhenFirstOpened) {
    // MakeChest runs a frame, so this chest goes through its start-up while the window is
    // inactive; it has to look for the window again when it is used.
    window->gameObject()->SetActive(false);
    ChestController* early = MakeChest({{Timed("Watch", 1.0f), {0, 0}}}, "EarlyChest");
    window->gameObject()->SetActive(true);
    early->InteractWithChest();
    runner.Step();
    EXPECT_TRUE(window->IsInterfaceOpen());
    EXPECT_EQ(window->currentOpenChest.get(), early);
    // A lookup that failed early must not be logged as an error once the window can be found.
    EXPECT_EQ(Log::Count("找不到 PlayerChestUIManager！请确保场景中存在该对象。"), 0);
}

TEST_F(ChestWindowTest, ReopeningShowsWhatWasRevealedAndRestartsTheInterruptedItem) {
    Open();
    runner.RunFor(1.2f);  // the watch is revealed, the coin half way
    ASSERT_EQ(Item("Coin")->GetCurrentState(), State::Revealing);
    window->CloseChestAndSaveChanges();
    // The watch took one second and the coin had only begun, so just one item counts as revealed.
    EXPECT_EQ(chest->revealProgressIndex, 1);

    Open();
    EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, State>>{{"Watch", State::Revealed},
                                                                   {"Coin", State::Revealing},
                                                                   {"Radio", State::Unrevealed}}));
    // The coin needs its full 1.5 seconds again. Had the time before closing counted, it would be
    // done by now; at 1.4 seconds it is still running, and at 1.55 it is finished.
    runner.RunFor(1.4f);
    EXPECT_EQ(Item("Coin")->GetCurrentState(), State::Revealing);
    runner.RunFor(0.15f);
    EXPECT_EQ(Item("Coin")->GetCurrentState(), State::Revealed);
}

TEST_F(ChestWindowTest, AWindowClosedDuringARevealStopsItsRoutine) {
    Open();
    runner.RunFor(1.2f);
    window->CloseChestAndSaveChanges();
    EXPECT_FALSE(window->revealRoutine);
    EXPECT_FALSE(window->IsInterfaceOpen());
    // Longer than the 4.5 seconds the whole sequence takes, so a routine that had survived the
    // close would have logged its final message.
    runner.RunFor(6.0f);
    EXPECT_FALSE(Log::ContainsAny("所有物品识别完毕"));
    EXPECT_EQ(window->chestContentsGrid->transform()->childCount(), 0u);
    EXPECT_EQ(chest->revealProgressIndex, 1);
}

TEST_F(ChestWindowTest, ClosingThroughThePanelStackWritesBackToo) {
    auto* stack = GameObject::Create("Panels")->AddComponent<PanelStack>();
    // Assigned before opening, because the window enters its panel in the stack when it opens.
    window->panelStack = stack;
    Open();
    runner.RunFor(1.2f);
    EXPECT_TRUE(stack->IsOpen(*window->chestInterfacePanel));
    // The stack closes the panel without the test calling the window, yet the controls must return
    // and the progress must be saved.
    EXPECT_TRUE(stack->CloseTopmost());
    EXPECT_FALSE(window->IsInterfaceOpen());
    EXPECT_TRUE(moveControls->activeSelf());
    EXPECT_EQ(chest->revealProgressIndex, 1);
}

TEST_F(ChestWindowTest, TakingTheRevealedItemOutWritesBackOnlyTheOthers) {
    Open();
    runner.RunFor(1.2f);
    InventoryItem* watch = Item("Watch");
    // Taking an item out has two parts: its cells in the grid are freed, then its object moves
    // from the grid to the backpack.
    window->chestContentsGrid->PickUpItem(0, 0);
    watch->transform()->SetParent(backpack->transform(), false);
    window->closeButton->Press();
    EXPECT_FALSE(window->IsInterfaceOpen());
    EXPECT_EQ(WrittenBack(), (std::vector<std::string>{"Coin", "Radio"}));
    // The only revealed item has left the chest, and the two that remain were not finished, so the
    // count falls from 1 to 0.
    EXPECT_EQ(chest->revealProgressIndex, 0);
}

TEST_F(ChestWindowTest, ATurnedEntryIsRebuiltTurnedAtItsCell) {
    // The bottle is 1 wide and 2 high. Turned, it covers the cells 1,0 and 2,0 and leaves 1,1
    // free, which the checks below confirm.
    auto* box = MakeChest({{Timed("Bottle", 0.5f, 1, 2), {1, 0}, true}}, "Box");
    box->InteractWithChest();
    runner.Step();
    InventoryItem* bottle = Item("Bottle");
    ASSERT_NE(bottle, nullptr);
    EXPECT_TRUE(bottle->rotated);
    EXPECT_EQ(window->chestContentsGrid->GetItem(2, 0), bottle);
    EXPECT_EQ(window->chestContentsGrid->GetItem(1, 0), bottle);
    EXPECT_EQ(window->chestContentsGrid->GetItem(1, 1), nullptr);
}

TEST_F(ChestWindowTest, OpeningAnotherChestWritesTheFirstBack) {
    Open();
    runner.RunFor(1.2f);
    auto* other = MakeChest({}, "Empty");
    // The first chest is still open here. It is closed and written back within this call, before
    // another frame runs.
    other->InteractWithChest();
    EXPECT_TRUE(Log::Contains("关闭箱子并保存改变？"));
    EXPECT_EQ(chest->revealProgressIndex, 1);
    runner.Step();
    EXPECT_TRUE(window->IsInterfaceOpen());
    EXPECT_TRUE(Log::Contains("要显示的物品列表为空，所以箱子看起来是空的。", LogLevel::Warning));
    // The grid takes the size of the chest now open.
    EXPECT_EQ(window->chestContentsGrid->GridSizeWidth(), other->chestGridWidth);
}

TEST_F(ChestWindowTest, TheCellsUnderTheGridFollowTheChestsSize) {
    GameObject* cells = TestUiObject("Cells", window->chestContentsGrid->transform());
    auto* backdrop = cells->AddComponent<GridCellBackdrop>();
    // The backdrop has to know its grid before the chest is opened, as it lays out its cells to
    // match.
    backdrop->grid = window->chestContentsGrid;
    Open();
    // One object per cell: 4 by 2 gives 8 here, and the 3 by 1 pouch gives 3 later, so the old
    // cells are gone and not added to.
    EXPECT_EQ(cells->transform()->childCount(), 8u);
    window->CloseChestAndSaveChanges();
    auto* pouch = MakeChest({}, "Pouch");
    // The size is changed after the chest was made but before it is opened, which is when the
    // window reads it.
    pouch->chestGridWidth = 3;
    pouch->chestGridHeight = 1;
    pouch->InteractWithChest();
    runner.Step();
    EXPECT_EQ(cells->transform()->childCount(), 3u);
    // Staying the first child keeps the cells ahead of the items in sibling order.
    EXPECT_EQ(cells->transform()->GetSiblingIndex(), 0);
}

TEST_F(ChestWindowTest, TheHeaderShowsAChestsNameButNotASafeBoxs) {
    chest->chestDisplayName = "军用箱";
    Open();
    EXPECT_EQ(window->chestNameText->text(), "军用箱");
    EXPECT_TRUE(window->chestNameEmptyFather->activeSelf());
    window->CloseChestAndSaveChanges();
    // Without a name, the text and the object around it are both hidden.
    window->UpdateChestHeaderName("");
    EXPECT_FALSE(window->chestNameText->gameObject()->activeSelf());
    EXPECT_FALSE(window->chestNameEmptyFather->activeSelf());
}

TEST_F(ChestWindowTest, AnInterfaceButtonOpensItsChestAndShowsTheBackpacksCloseButton) {
    auto* trigger = GameObject::Create("ChestButton")->AddComponent<UI_ChestTrigger>();
    // The first press comes before anything is bound and must end in an error message instead of a
    // crash.
    trigger->OnClickOpenChest();
    EXPECT_TRUE(Log::Contains("UI_ChestTrigger: 尚未绑定 TargetChest 或 PlayerController！",
                              LogLevel::Error));
    GameObject* close = Ui("ClosePackage", backpack->transform());
    // Hidden beforehand, so that finding it active later proves the press showed it.
    close->SetActive(false);
    trigger->targetChest = chest;
    trigger->packageCloseButton = close;
    trigger->OnClickOpenChest();
    EXPECT_TRUE(window->IsInterfaceOpen());
    EXPECT_TRUE(close->activeSelf());
}

TEST_F(ChestWindowTest, WithoutItsPanelsTheWindowStaysClosed) {
    // Drops one required reference before opening; the window then reports it and does not count
    // as open.
    window->playerPackagePanel.Reset();
    Open();
    EXPECT_TRUE(Log::Contains("[PlayerChestUIManager] 关键UI引用为空！无法显示箱子内容。",
                              LogLevel::Error));
    EXPECT_FALSE(window->IsInterfaceOpen());
}

TEST_F(ChestWindowTest, AfterASceneLoadTheWindowFindsTheNewMovementControls) {
    // Detaching has to come before the canvas is kept, otherwise the old controls would be carried
    // into the next scene.
    moveControls->transform()->SetParent(nullptr);  // the old scene's controls go with it
    DontDestroyOnLoad(canvas->gameObject());
    GameObject* next = nullptr;
    // The new scene consists of just the controls, under the name the window searches for.
    SceneManager::Register("Next", [&next] {
        next = GameObject::CreateWith<RectTransform>(PlayerChestUIManager::moveControlsName);
    });
    SceneManager::LoadScene("Next");
    // Allows a second frame after the load for the window to replace its reference.
    runner.Step(2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(window->moveControlsPanel.get(), next);
    EXPECT_TRUE(
        Log::Contains("<color=orange>[PlayerChestUIManager]</color> 新场景 'Next' "
                      "加载完成，开始重新查找UI引用。"));
}

}  // namespace
}  // namespace satchel
