/*
 * Drives drags of a 2 by 1 item into a rotate zone and checks the turn flag, the angle on screen,
 * the cooldown and the zone's visibility. The fixture puts the zone on the canvas at (960, 900)
 * and the item at cell (0, 0). A test presses the item, enters the zone as often as it needs and
 * lets simulated time run between entries, since both the cooldown and the animation depend on it.
 */
#include <gtest/gtest.h>

#include "src/inventory/RotateZone.h"
#include "tests/src/inventory/DragFixture.h"

namespace satchel {
namespace {

class RotateZoneTest : public DragFixture {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        auto* area = GameObject::CreateWith<RectTransform>("RotateZone", canvas->transform())
                         ->AddComponent<Image>();
        area->rectTransform()->SetSizeDelta({300, 200});
        area->transform()->SetPosition({960, 900, 0});
        area->color = Color(0.2f, 0.4f, 0.9f, 0.6f);
        zone = area->gameObject()->AddComponent<RotateZone>();
        runner.Step();
        bar = PlaceNew("Bar", 2, 1, 0, 0);
    }
    float Degrees() const { return bar->transform()->localEulerAngles().z; }
    // Goes to a grid cell first, so a pointer already in the zone leaves it and the second move
    // counts as a new entry.
    void EnterZone() {
        MoveTo(CellCentre(*grid, 1, 2), 2);
        MoveTo({960, 900}, 2);
    }

    RotateZone* zone = nullptr;
    InventoryItem* bar = nullptr;
};

TEST_F(RotateZoneTest, ShowsOnlyDuringADragAndTurnsOnceWithinTheCooldown) {
    EXPECT_EQ(zone->canvasGroup->alpha, 0.0f);
    Press(CellCentre(*grid, 0, 0));
    MoveTo(CellCentre(*grid, 1, 2), 2);
    EXPECT_EQ(zone->canvasGroup->alpha, 1.0f);
    EnterZone();
    EXPECT_TRUE(bar->rotated);
    // No time is run since the first turn, so this entry meets the cooldown: the flag keeps its
    // value and the remaining time is logged.
    EnterZone();
    EXPECT_TRUE(bar->rotated);
    EXPECT_TRUE(Log::ContainsAny("<color=orange>[RotateZone]</color> 旋转冷却中... 剩余:"));
    // Long enough for both the cooldown and the animation to end, so the angle is exact and the
    // next entry turns the bar back.
    runner.RunFor(0.6f);
    EXPECT_EQ(Degrees(), 90.0f);
    EnterZone();
    EXPECT_FALSE(bar->rotated);
    // Three entries but two turns: the refused one must not log a turn.
    EXPECT_EQ(Log::Count("<color=green>[RotateZone]</color> 物品已旋转。类型: SoftBack"), 2);
    MoveTo(CellCentre(*chest, 1, 1) + Vec2(72.5f, 0), 2);
    Release();
    EXPECT_TRUE(Covers(*chest, *bar, 1, 1));
    EXPECT_EQ(zone->canvasGroup->alpha, 0.0f);
    EXPECT_EQ(drags, (std::vector<std::string>{"start", "end"}));
}

TEST_F(RotateZoneTest, TheTurnIsAnimatedUnlessInstant) {
    Press(CellCentre(*grid, 0, 0));
    EnterZone();
    EXPECT_LT(Degrees(), 89.0f);  // soft back: under way
    runner.RunFor(0.6f);
    EXPECT_NEAR(Degrees(), 90.0f, 0.01f);
    zone->animationType = RotateZone::RotationAnimType::Instant;
    // With no RunFor after this entry, the angle can only be 0 already if the turn skipped the
    // animation.
    EnterZone();
    EXPECT_EQ(Degrees(), 0.0f);
    Release();
}

}  // namespace
}  // namespace satchel
