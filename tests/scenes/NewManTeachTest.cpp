/*
 * Plays the tutorial scene from the first step to the extraction with the keys and drags a player
 * would use, and checks the guide's lesson number after each task. The lessons build on each
 * other: each block of input starts from the cell, heading and open panels the block before it
 * left behind, so a changed step shifts everything after it. Drags are computed from the grids'
 * corners on screen at the moment the line is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/maze/DoorController.h"
#include "src/player/PlayerController.h"
#include "src/props/TutorialGuide.h"
#include "tests/scenes/ShippedGame.h"

namespace satchel {
namespace {

// The tutorial played as a player plays it: keys for walking and using, drags for the loot.
class NewManTeachTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartWithShippedContent();
        ASSERT_TRUE(SceneManager::LoadSceneNow("NewManTeach"));
        EventSystem::Get();
        player = FindObjectOfType<PlayerController>();
        guide = FindObjectOfType<TutorialGuide>();
        ASSERT_TRUE(runner.RunUntil([&] { return player->positionInitialized; }, 2.0f));
    }
    void Play(const std::string& lines) { PlayInputLines(runner, lines); }
    int Lesson() const { return guide->currentLesson; }
    // A drag of the named item of a grid to the centre of a cell of another grid.
    std::string DragLine(ItemGrid& from, const std::string& itemName, ItemGrid& to, int x,
                         int y) const {
        // The named item must lie in the source grid, since the search result is dereferenced at
        // once.
        Vec2 start = CentreOf(*FindIn(from, itemName)->transform());
        auto corners = static_cast<RectTransform*>(to.transform())->GetWorldCorners();
        // Corner 1 is the top left one, with corner 2 to its right and corner 0 below it.
        float cellWidth = (corners[2].x - corners[1].x) / static_cast<float>(to.gridSizeWidth);
        float cellHeight = (corners[1].y - corners[0].y) / static_cast<float>(to.gridSizeHeight);
        // Columns count from the left and rows from the top while y grows upwards, hence the
        // minus. With cells 50 wide and high, cell (5, 0) has its centre 275 right of the top left
        // corner and 25 below it.
        Vec2 end{corners[1].x + (x + 0.5f) * cellWidth, corners[1].y - (y + 0.5f) * cellHeight};
        // The move after the drop leaves the pointer at the same spot whichever cell the drag
        // ended on.
        return Format("drag {0:F1} {1:F1} {2:F1} {3:F1} 0.3\nmove 960 700\nwait 0.3\n", start.x,
                      start.y, end.x, end.y);
    }
    static Vec2 CentreOf(Transform& item) {
        auto corners = static_cast<RectTransform&>(item).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // Goes through the grid column by column and returns the first item of that name, or null when
    // there is none.
    static InventoryItem* FindIn(ItemGrid& grid, const std::string& itemName) {
        for (int x = 0; x < grid.gridSizeWidth; ++x)
            for (int y = 0; y < grid.gridSizeHeight; ++y)
                if (InventoryItem* item = grid.GetItem(x, y);
                    item && item->data->itemName == itemName)
                    return item;
        return nullptr;
    }
    static ItemGrid& Grid(const char* name) {
        return *GameObject::Find(name)->GetComponent<ItemGrid>();
    }

    HeadlessRunner runner;
    PlayerController* player = nullptr;
    TutorialGuide* guide = nullptr;
};

TEST_F(NewManTeachTest, EachLessonWaitsForItsTaskAndTheLastOneLeadsToTheExtraction) {
    EXPECT_EQ(Lesson(), 0);
    Play("key W\nwait 0.4\nkey W\nwait 0.4\nkey W\nwait 0.4\n");
    // Three steps are not enough; the fourth, the turn and one more step complete the lesson.
    EXPECT_EQ(Lesson(), 0);  // not at the corner yet
    Play("key W\nwait 0.4\nkey D\nwait 0.4\nkey W\nwait 0.4\n");
    ASSERT_EQ(Lesson(), 1);
    auto* door = FindObjectOfType<DoorController>();
    Play("key F\nwait 1.5\n");
    ASSERT_TRUE(door->isOpen);
    ASSERT_EQ(Lesson(), 2);
    Play("key W\nwait 0.4\nkey W\nwait 0.4\nkey W\nwait 0.4\nkey A\nwait 0.4\nkey F\nwait 0.5\n");
    ASSERT_EQ(Lesson(), 3);
    ItemGrid& chest = Grid("ChestContentsGrid");
    ItemGrid& backpack = Grid("BackpackGrid");
    ItemGrid& weapons = Grid("WeaponSlotGrid");
    // The drag line is built before the six seconds are played, so the drink must already lie in
    // the chest and stay in its place meanwhile.
    Play("wait 6\n" + DragLine(chest, "能量饮料", backpack, 5, 0));
    ASSERT_EQ(Lesson(), 4);
    EXPECT_TRUE(FindIn(backpack, "能量饮料"));
    // The pistol leaves the weapon grid before the rifle is dropped there. The two drags are
    // played separately so that the second reads its positions after the first has finished.
    Play(DragLine(weapons, "P17手枪", backpack, 2, 1));
    Play(DragLine(chest, "AR突击步枪", weapons, 0, 0));
    ASSERT_TRUE(FindIn(weapons, "AR突击步枪"));
    ASSERT_EQ(Lesson(), 5);
    Play(
        "key F\nwait 0.5\nkey D\nwait 0.4\nkey W\nwait 0.4\nkey W\nwait 0.4\nkey A\nwait 0.4\n"
        "key Space\nwait 0.5\nkey Space\nwait 0.5\nkey Space\nwait 0.5\nkey Space\nwait 1.5\n");
    ASSERT_EQ(Lesson(), 6);
    // Lesson 6 has to be the last index, which holds for exactly seven lessons.
    EXPECT_EQ(Lesson(), static_cast<int>(guide->lessons.size()) - 1);
    EXPECT_NE(guide->lessonText->text().find("撤离"), std::string::npos);
    Play(
        "key W\nwait 0.4\nkey W\nwait 0.4\nkey W\nwait 0.4\nkey A\nwait 0.4\n"
        "key W\nwait 0.4\nkey W\nwait 0.4\nkey W\nwait 0.4\nkey W\nwait 0.6\nkey F\nwait 0.5\n");
    EXPECT_TRUE(Log::ContainsAny("触发结算面板"));
}

}  // namespace
}  // namespace satchel
