/*
 * Pins the order in which a PanelStack closes its panels and how it copes with panels that
 * disappear without its help. Both panels start inactive, so one that is active was shown by the
 * stack. No frame is run, so each effect must be in place when the call returns.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "src/game/PanelStack.h"

namespace satchel {
namespace {

class PanelStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        stack = GameObject::Create("Canvas")->AddComponent<PanelStack>();
        backpack = GameObject::Create("Backpack");
        chest = GameObject::Create("Chest");
        backpack->SetActive(false);
        chest->SetActive(false);
    }

    PanelStack* stack = nullptr;
    GameObject* backpack = nullptr;
    GameObject* chest = nullptr;
};

TEST_F(PanelStackTest, EscapeClosesTheNewestPanelFirstWithItsOwnCloseAction) {
    int chestClosings = 0;
    stack->Open(*backpack);
    // The close action does the hiding itself, and the counter shows that the stack ran it exactly
    // once.
    stack->Open(*chest, [&] {
        ++chestClosings;
        chest->SetActive(false);
    });
    EXPECT_TRUE(chest->activeSelf());
    EXPECT_TRUE(stack->CloseTopmost());
    EXPECT_EQ(chestClosings, 1);
    EXPECT_TRUE(backpack->activeSelf());
    EXPECT_TRUE(stack->CloseTopmost());
    EXPECT_FALSE(backpack->activeSelf());
    EXPECT_FALSE(stack->CloseTopmost());
}

TEST_F(PanelStackTest, PanelsHiddenOrDestroyedElsewhereDropOut) {
    stack->Open(*backpack);
    stack->Open(*chest);
    chest->SetActive(false);  // its own close button
    EXPECT_FALSE(stack->IsOpen(*chest));
    // The backpack is destroyed while still listed, so the stack has to pass over it and report
    // that nothing was closed.
    DestroyImmediate(backpack);
    EXPECT_FALSE(stack->CloseTopmost());
}

TEST_F(PanelStackTest, OpeningAnOpenPanelAgainBringsItToTheTop) {
    stack->Open(*backpack);
    stack->Open(*chest);
    // The order changes from backpack, chest to chest, backpack, without a second entry for the
    // backpack.
    stack->Open(*backpack);
    stack->CloseTopmost();
    EXPECT_FALSE(backpack->activeSelf());
    EXPECT_TRUE(chest->activeSelf());
    stack->Toggle(*chest);
    EXPECT_FALSE(chest->activeSelf());
    stack->Toggle(*chest);
    EXPECT_TRUE(stack->IsOpen(*chest));
}

}  // namespace
}  // namespace satchel
