/*
 * Checks what the player's use action picks when several things could answer it. An open chest
 * window comes first and is only closed; then a moving or turning player is refused; then a ray
 * ahead looks for a door, chest or scene trigger, and a body underfoot is tried when nothing ahead
 * could be used. New objects need a step before Use is called, and the log shows which branch was
 * taken.
 */
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "src/containers/ChestController.h"
#include "src/game/SceneTrigger.h"
#include "src/inventory/RarityColorManager.h"
#include "src/maze/DoorController.h"
#include "tests/src/containers/TestChestWindow.h"
#include "tests/src/player/MovementFixture.h"

namespace satchel::testing {
namespace {

// The avatar stands at (1, 1) facing +z; the cell ahead, (1, 2), is open floor.
class UseActionTest : public MovementFixture {
protected:
    // Builds the level before the interface, because the player must exist to be given the window.
    // The closing step starts the new components, and clearing the log keeps their messages from
    // matching in Said.
    void SetUp() override {
        MovementFixture::SetUp();
        Build({"#.#", "#P#", "###"});
        // The avatar's own body, as in the game: the use rays start inside it.
        player->gameObject()->AddComponent<BoxCollider>()->SetSize({0.4f, 1, 0.4f});
        Canvas* canvas = Canvas::Create("Canvas");
        GameObject::Create("Colours")->AddComponent<RarityColorManager>();
        TestUiObject(PlayerChestUIManager::moveControlsName, canvas->transform());
        window = BuildTestChestWindow(canvas->transform(),
                                      TestUiObject("Backpack", canvas->transform()));
        player->playerChestUIManager = window;
        runner.Step();
        Log::ClearCapture();
    }
    /// A door whose leaf's near face lies `distance` ahead of the avatar.
    DoorController* DoorAhead(float distance) {
        // The leaf is 0.1 thick, so its centre goes 0.05 beyond the wanted distance: for 0.5 the
        // centre is at z = 1.55 and the near face at 1.5. The tag and collider are on the leaf but
        // the controller is on the frame, so a hit must lead from the leaf to its parent.
        auto* frame = GameObject::Create("Door");
        frame->transform()->SetPosition({1, 0, 1 + distance + 0.05f});
        auto* leaf = GameObject::Create("Leaf", frame->transform());
        leaf->tag = "Door";
        leaf->AddComponent<BoxCollider>()->SetSize({0.9f, 1, 0.1f});
        auto* door = frame->AddComponent<DoorController>();
        door->doorToRotate = leaf->transform();
        return door;
    }
    // Shared by chests and bodies, which differ only in tag, place and size. The chest is marked
    // as already generated before its first step.
    ChestController* Chest(const char* name, const char* tag, Vec3 position, Vec3 size) {
        auto* object = GameObject::Create(name);
        object->tag = tag;
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>()->SetSize(size);
        auto* chest = object->AddComponent<ChestController>();
        chest->hasBeenGenerated = true;
        return chest;
    }
    ChestController* ChestAhead() {
        // The near face is at z = 1.75, which is 0.75 ahead of the player.
        return Chest("Chest", "Chest", {1, -0.1f, 2}, {0.7f, 0.8f, 0.5f});
    }
    ChestController* BodyUnderfoot() {
        // The box spans y from -0.44 to -0.32, just above the floor's top at -0.45, so only a ray
        // that looks down meets it.
        return Chest("Body", "deadbody_chest", {1, -0.38f, 1}, {0.6f, 0.12f, 0.6f});
    }
    // Accepts a message of any log level, unlike the Contains calls that name one.
    bool Said(const char* line) const { return Log::ContainsAny(line); }

    PlayerChestUIManager* window = nullptr;
};

TEST_F(UseActionTest, WithTheChestWindowOpenUseOnlyClosesIt) {
    ChestController* chest = ChestAhead();
    runner.Step();
    player->Use();
    ASSERT_TRUE(window->IsInterfaceOpen());
    chest->gameObject()->SetActive(false);
    // A door within reach replaces the chest, so if Use went on to cast its rays after closing the
    // window, the door would start to turn.
    DoorController* door = DoorAhead(0.5f);
    runner.Step();
    Log::ClearCapture();
    player->Use();
    EXPECT_FALSE(window->IsInterfaceOpen());
    EXPECT_TRUE(Said(" 在执行任何射线检测之前，先检查箱子UI是否已经打开"));
    EXPECT_FALSE(Said("开始射线检测"));
    EXPECT_FALSE(door->isRotating);
}

TEST_F(UseActionTest, NothingIsUsedWhileTheAvatarTurns) {
    DoorController* door = DoorAhead(0.5f);
    // Starts a turn that is still running when Use is called, so the refusal comes from the turn
    // and not from a lack of targets.
    Tap(Key::D);
    player->Use();
    EXPECT_TRUE(Said("<color=grey>[PlayerController]</color> 移动或旋转中，无法使用。"));
    EXPECT_FALSE(door->isRotating);
}

TEST_F(UseActionTest, ADoorWithinReachOpensAndOneBeyondItDoesNot) {
    // With a miss at 0.9 and a hit at 0.7, the test pins the reach between the two without fixing
    // its exact value.
    DoorController* far = DoorAhead(0.9f);
    runner.Step();
    player->Use();
    EXPECT_TRUE(Said("前方没有可使用的物体。"));
    EXPECT_TRUE(Said("<color=grey>[PlayerController]</color> 前方或下方没有可使用的物体。"));
    EXPECT_FALSE(far->isRotating);
    // The far door is switched off, so the one at 0.7 is the only candidate.
    far->gameObject()->SetActive(false);
    DoorController* near = DoorAhead(0.7f);
    runner.Step();
    player->Use();
    EXPECT_TRUE(Said("成功获取DoorController脚本，准备调用 OpenDoor()。"));
    EXPECT_TRUE(near->isRotating);
}

// With both in place the chest ahead is opened and the body ignored. Facing the east wall, the
// forward ray finds nothing to use, and only then is the body looted.
TEST_F(UseActionTest, AChestAheadWinsOverABodyUnderfootWhichIsLootedFacingAWall) {
    ChestController* ahead = ChestAhead();
    ChestController* body = BodyUnderfoot();
    runner.Step();
    player->Use();
    EXPECT_EQ(window->currentOpenChest.get(), ahead);
    player->Use();  // closes
    ahead->gameObject()->SetActive(false);
    Tap(Key::D);  // face the wall on the east
    Settle();
    Log::ClearCapture();
    player->Use();
    EXPECT_EQ(window->currentOpenChest.get(), body);
    EXPECT_TRUE(Said("射线在下方命中了带'deadbody_chest'标签的物体: Body"));
}

// The tag alone makes the crate a candidate, but without a ChestController it cannot be opened. It
// must be reported and must not end the search, so the body below still opens.
TEST_F(UseActionTest, AChestTagWithoutAChestIsReportedAndTheBodyBelowStillCounts) {
    auto* fake = GameObject::Create("Crate");
    fake->tag = "Chest";
    fake->transform()->SetPosition({1, -0.1f, 2});
    fake->AddComponent<BoxCollider>()->SetSize({0.7f, 0.8f, 0.5f});
    ChestController* body = BodyUnderfoot();
    runner.Step();
    player->Use();
    EXPECT_TRUE(
        Log::Contains("<color=red>[PlayerController]</color> 物体 Crate 有 'Chest' 标签，但没有 "
                      "ChestController 脚本！",
                      LogLevel::Warning));
    EXPECT_EQ(window->currentOpenChest.get(), body);
}

TEST_F(UseActionTest, AnExtractionPointAheadIsActivated) {
    auto* exit = GameObject::Create("Exit");
    exit->tag = "SceneTrigger";
    exit->transform()->SetPosition({1, 0, 2});
    exit->AddComponent<BoxCollider>()->SetSize({0.9f, 1, 0.9f});
    exit->AddComponent<SceneTrigger>()->isShowSettlementPanelAndToBasement = true;
    runner.Step();
    // Goes through the F key instead of calling Use, so the key binding is covered too.
    Tap(Key::F);
    EXPECT_TRUE(Said("射线命中了一个带'SceneTrigger'标签的物体: Exit"));
    // The trigger ran: with no expedition interface in this scene it says it has no panel.
    EXPECT_TRUE(Log::Contains(
        "[SceneTrigger] 物体 'Exit' 无法找到 PlayerUIManager 来显示结算面板！", LogLevel::Error));
}

}  // namespace
}  // namespace satchel::testing
