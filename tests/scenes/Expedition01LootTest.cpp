#include <gtest/gtest.h>

#include <memory>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SurfaceTextures.h"
#include "src/containers/ChestController.h"
#include "src/containers/PlayerChestUIManager.h"
#include "src/containers/SafeBoxPasswordManager.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/monsters/EnemyHealth.h"
#include "src/monsters/MonsterController.h"
#include "src/player/MineTriggerDuiHuaKuang.h"
#include "tests/scenes/MazeWalker.h"
#include "tests/scenes/ShippedGame.h"

namespace satchel {
namespace {

using State = InventoryItem::RevealState;

// The first expedition map of a fixed seed with the shipped content, the avatar placed.
class Expedition01LootTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartWithShippedContent();
        if (HasFatalFailure()) return;
        Random::InitState(3);
        ASSERT_TRUE(SceneManager::LoadSceneNow("Expedition01"));
        EventSystem::Get();
        player = FindObjectOfType<PlayerController>();
        maze = FindObjectOfType<UnifiedMazeGenerator>();
        window = FindObjectOfType<PlayerChestUIManager>();
        keypad = FindObjectOfType<SafeBoxPasswordManager>();
        ASSERT_TRUE(player && maze && window && keypad);
        ASSERT_TRUE(runner.RunUntil([&] { return player->positionInitialized; }, 2.0f));
        // The walks here are about looting: the map's monsters would block or end them.
        for (MonsterController* monster : FindObjectsOfType<MonsterController>())
            DestroyImmediate(monster->gameObject());
        // Nor should the plates that force a conversation on the way.
        for (MineTriggerDuiHuaKuang* mine : FindObjectsOfType<MineTriggerDuiHuaKuang>())
            DestroyImmediate(mine->gameObject());
        runner.Step(3);
        walker = std::make_unique<MazeWalker>(runner, *player, *maze, maze->mazeGrid);
    }
    /// The first chest of the kind that the level holds.
    ChestController* Find(bool safeBox) const {
        for (ChestController* chest : FindObjectsOfType<ChestController>()) {
            if (chest->isSafeBox == safeBox && chest->gameObject()->CompareTag("Chest"))
                return chest;
        }
        return nullptr;
    }
    /// Walks to the cell in front of the chest and turns to face it.
    bool GoTo(const ChestController& chest) {
        Vec2Int cell = maze->WorldToGridPosition(chest.transform()->position());
        Vec2Int open = maze->GetDeadOpenDirection(cell);
        if (!walker->WalkTo(cell + open)) return false;
        walker->Face({-open.x, -open.y});
        return walker->Heading() == Vec2Int{-open.x, -open.y};
    }
    /// Plays script lines to their end.
    void Play(const std::string& lines) { PlayInputLines(runner, lines); }
    /// The screen point, as script text, at the centre of the item's footprint with its
    /// top-left cell at `cell` of the grid.
    static std::string At(const ItemGrid& grid, const InventoryItem& item, Vec2Int cell) {
        Vec3 topLeft = grid.rectTransform->GetWorldCorners()[1];
        float x = topLeft.x + (cell.x + item.WIDTH() * 0.5f) * ItemGrid::tileSizeWidth;
        float y = topLeft.y - (cell.y + item.HEIGHT() * 0.5f) * ItemGrid::tileSizeHeight;
        return std::to_string(x) + " " + std::to_string(y);
    }
    std::vector<std::pair<std::string, Vec2Int>> Layout(const ChestController& chest) const {
        std::vector<std::pair<std::string, Vec2Int>> layout;
        for (const ChestItemState& entry : chest.chestContents)
            layout.emplace_back(entry.itemData->itemName, entry.position);
        return layout;
    }

    HeadlessRunner runner;
    PlayerController* player = nullptr;
    UnifiedMazeGenerator* maze = nullptr;
    PlayerChestUIManager* window = nullptr;
    SafeBoxPasswordManager* keypad = nullptr;
    std::unique_ptr<MazeWalker> walker;
};

TEST_F(Expedition01LootTest, AChestIsRevealedLootedClosedAndReopenedAsItWasLeft) {
    ChestController* chest = Find(false);
    ASSERT_NE(chest, nullptr);
    chest->minItems = chest->maxItems = 3;  // one to drag, one to double-click, one to keep
    ASSERT_TRUE(GoTo(*chest));
    walker->Tap(Key::W);  // the chest stands in the way like a wall
    EXPECT_TRUE(Log::ContainsAny("前方有障碍物"));
    walker->Tap(Key::F);
    ASSERT_TRUE(window->IsInterfaceOpen());
    EXPECT_EQ(window->currentOpenChest.get(), chest);
    ASSERT_FALSE(window->itemsInGridUI.empty());
    EXPECT_NE(window->itemsInGridUI.back()->GetCurrentState(), State::Revealed);  // not yet
    ASSERT_TRUE(runner.RunUntil([&] { return !window->revealRoutine; }, 40.0f));
    for (const auto& item : window->itemsInGridUI)
        EXPECT_EQ(item->GetCurrentState(), State::Revealed);

    // The first item is dragged with the mouse into the backpack's first free place.
    InventoryItem* taken = window->itemsInGridUI.front().get();
    ItemGrid* pack = player->inventoryGrids.front().get();
    std::optional<Vec2Int> room = pack->FindSpaceForObject(*taken);
    ASSERT_TRUE(room);
    Play("drag " +
         At(*window->chestContentsGrid, *taken, {taken->onGridPositionX, taken->onGridPositionY}) +
         " " + At(*pack, *taken, *room) + " 0.4\n");
    ASSERT_EQ(taken->parentGrid.get(), pack);
    EXPECT_EQ(pack->GetItem(room->x, room->y), taken);
    // The next one crosses over with a double click.
    ASSERT_GE(window->itemsInGridUI.size(), 3u);
    InventoryItem* clicked = window->itemsInGridUI[1].get();
    std::string at = At(*window->chestContentsGrid, *clicked,
                        {clicked->onGridPositionX, clicked->onGridPositionY});
    Play("tap " + at + "\nframes 2\ntap " + at + "\n");
    ASSERT_TRUE(clicked->parentGrid);
    EXPECT_TRUE(clicked->parentGrid->gameObject()->CompareTag("PlayerInventoryGrid"));
    const size_t left = window->itemsInGridUI.size() - 2;

    walker->Tap(Key::F);  // closes, writing the chest back
    EXPECT_FALSE(window->IsInterfaceOpen());
    EXPECT_EQ(chest->chestContents.size(), left);
    EXPECT_EQ(chest->revealProgressIndex, static_cast<int>(left));
    auto kept = Layout(*chest);
    walker->Tap(Key::F);  // and opens again, everything already revealed
    ASSERT_TRUE(window->IsInterfaceOpen());
    EXPECT_EQ(window->itemsInGridUI.size(), left);
    for (const auto& item : window->itemsInGridUI)
        EXPECT_EQ(item->GetCurrentState(), State::Revealed);
    walker->Tap(Key::F);
    EXPECT_EQ(Layout(*chest), kept);
    EXPECT_EQ(taken->parentGrid.get(), pack);
}

TEST_F(Expedition01LootTest, TheSafeBoxOpensWithItsCodeTypedOnTheKeypad) {
    ChestController* safeBox = Find(true);
    ASSERT_NE(safeBox, nullptr);
    ASSERT_TRUE(GoTo(*safeBox));
    walker->Tap(Key::F);
    ASSERT_TRUE(keypad->isInputActive);
    for (Key digit :
         {Key::Digit7, Key::Digit3, Key::Digit0, Key::Keypad6, Key::Keypad1, Key::Digit5})
        walker->Tap(digit);
    walker->Tap(Key::Return);
    EXPECT_TRUE(safeBox->isUnlocked);
    runner.RunFor(1.4f);
    EXPECT_FALSE(keypad->CanvaspasswordMenu->activeSelf());
    ASSERT_TRUE(window->IsInterfaceOpen());
    EXPECT_EQ(window->currentOpenChest.get(), safeBox);
    for (const LogEntry& line : Log::captured())
        EXPECT_EQ(line.text.find("730615"), std::string::npos) << line.text;
}

TEST_F(Expedition01LootTest, ANoteInAnotherDeadEndReadsTheSafeBoxCode) {
    ChestController* safeBox = Find(true);
    ASSERT_NE(safeBox, nullptr);
    GameObject* note = GameObject::Find("CodeNote");
    ASSERT_NE(note, nullptr);
    Vec2Int noteCell = maze->WorldToGridPosition(note->transform()->position());
    EXPECT_TRUE(maze->IsDeadEnd(noteCell));
    EXPECT_NE(noteCell, maze->WorldToGridPosition(safeBox->transform()->position()));
    // What the paper shows is the box's own code, drawn the way every code note is.
    auto* paper = note->transform()->Find("Paper")->gameObject()->GetComponent<MeshRenderer>();
    EXPECT_EQ(paper->sharedMaterial()->mainTexture->pixels().bytes(),
              SurfaceTextures::CodeNote(safeBox->safeBoxPassword)->pixels().bytes());
    // The player can walk into its dead end and read it.
    EXPECT_TRUE(walker->WalkTo(noteCell));
}

TEST_F(Expedition01LootTest, ADeadEnemyLeavesABodyThatIsLootedFromAbove) {
    auto* target = FindObjectOfType<EnemyHealth>();
    ASSERT_NE(target, nullptr);
    Vec2Int cell = maze->WorldToGridPosition(target->transform()->position());
    target->TakeDamage(target->health);
    runner.Step(2);
    ASSERT_EQ(FindObjectOfType<EnemyHealth>(), nullptr);
    ASSERT_TRUE(walker->WalkTo(cell));  // the body lies flat: it is walked onto
    walker->Tap(Key::F);
    ASSERT_TRUE(window->IsInterfaceOpen());
    ASSERT_TRUE(window->currentOpenChest);
    EXPECT_TRUE(window->currentOpenChest->gameObject()->CompareTag("deadbody_chest"));
    EXPECT_EQ(window->chestNameText->text(), "敌人的尸体");
}

}  // namespace
}  // namespace satchel
