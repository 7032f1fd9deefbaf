/*
 * Checks how anchors, pivot, size and anchored position turn into screen corners, and how screen
 * points map back into a rectangle. The fixture supplies a canvas of 1920 × 1080 and a centred
 * parent of 400 × 200, from which the expected numbers are worked out by hand. World corners run
 * from the bottom left by way of the top left and top right to the bottom right, and local points
 * count from the pivot. No frame is stepped, so geometry has to be current as soon as a setter
 * returns.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;

// Compares x and y only; the z of a world corner is ignored.
void ExpectNear(Vec3 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        canvas = MakeCanvas();
        // 400 × 200 in the middle of the screen: x 760..1160, y 440..640.
        parent = MakeRect("Parent", canvas, {0, 0}, {400, 200});
    }
    RectTransform* canvas = nullptr;
    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, CanvasCoversTheScreenFromTheBottomLeft) {
    auto corners = canvas->GetWorldCorners();
    ExpectNear(corners[0], {0, 0}, "bottom-left");
    ExpectNear(corners[2], {1920, 1080}, "top-right");
}

// An edge is the parent's edge at the anchor fraction plus the offsets, and the size is the anchor
// span plus sizeDelta. For "stretched with margins" that is 400 - 20 = 380 wide and 200 - 20 = 180
// high, so x 770..1150 and y 450..630.
TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheCornersAndLocalPoints) {
    // The corners are listed in the order GetWorldCorners returns them. The screen point must lie
    // in the rectangle, and localPoint is the same point relative to the pivot.
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 bottomLeft, topLeft, topRight, bottomRight;
        Vec2 screenPoint, localPoint;
    };
    // In "stretched and off the anchors" the anchors span x 860..1060, a quarter to three quarters
    // of the parent; the pivot at the left edge then moves by 10, giving 870..1070. In "stretched
    // with margins" the tested point is the bottom-left corner itself, so that border counts as
    // inside.
    const Case cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {910, 515},
         {910, 565},
         {1010, 565},
         {1010, 515},
         {960, 540},
         {0, 0}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {770, 460},
         {770, 510},
         {870, 510},
         {870, 460},
         {820, 485},
         {50, 25}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -20},
         {770, 450},
         {770, 630},
         {1150, 630},
         {1150, 450},
         {770, 450},
         {-190, -90}},
        {"top-right corner, pivot there",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {50, 50},
         {1105, 585},
         {1105, 635},
         {1155, 635},
         {1155, 585},
         {1150, 630},
         {-5, -5}},
        {"stretched along the top",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, 0},
         {0, 40},
         {760, 600},
         {760, 640},
         {1160, 640},
         {1160, 600},
         {960, 620},
         {0, -20}},
        {"stretched and off the anchors",
         {.25f, 0},
         {.75f, 1},
         {0, 0},
         {10, 0},
         {0, 0},
         {870, 440},
         {870, 640},
         {1070, 640},
         {1070, 440},
         {880, 450},
         {10, 10}},
    };
    for (const Case& c : cases) {
        RectTransform* rect = MakeRect(c.what, parent, {0, 0}, {100, 100});
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        // The position is set last, so that the changes of anchors, pivot and size before it
        // cannot leave an offset in the value read back below.
        rect->SetAnchoredPosition(c.anchored);
        auto corners = rect->GetWorldCorners();
        ExpectNear(corners[0], c.bottomLeft, c.what);
        ExpectNear(corners[1], c.topLeft, c.what);
        ExpectNear(corners[2], c.topRight, c.what);
        ExpectNear(corners[3], c.bottomRight, c.what);
        EXPECT_EQ(rect->anchoredPosition(), c.anchored) << c.what;
        auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, c.screenPoint);
        // A missing point ends the test here, before it is dereferenced.
        ASSERT_TRUE(local) << c.what;
        EXPECT_NEAR(local->x, c.localPoint.x, 1e-3f) << c.what;
        EXPECT_NEAR(local->y, c.localPoint.y, 1e-3f) << c.what;
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, c.screenPoint))
            << c.what;
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {100, 100}))
            << c.what;
    }
}

// Scaling makes the half size 100 × 50, and a quarter turn anticlockwise takes (x, y) to (-y, x).
// The bottom-left corner (-100, -50) thus lands at (50, -100) from the centre, which is (1010,
// 440). Backwards, (960, 600) is 60 above the centre; undoing the turn gives (60, 0) and undoing
// the scale (30, 0).
TEST_F(RectTransformTest, TurnedAndScaledRectangleMapsScreenPointsBack) {
    RectTransform* rect = MakeRect("Turned", parent, {0, 0}, {100, 50});
    rect->SetLocalEulerAngles({0, 0, 90});
    rect->SetLocalScale({2, 2, 1});
    auto corners = rect->GetWorldCorners();
    ExpectNear(corners[0], {1010, 440}, "bottom-left turns to the lower right");
    ExpectNear(corners[2], {910, 640}, "top-right turns to the upper left");
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {960, 600});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 30, 1e-3f);
    EXPECT_NEAR(local->y, 0, 1e-3f);
}

// Turned 90 degrees about y, the rectangle's plane runs along the line of sight, so a screen point
// has no single place on it. The lookup must return nothing, even for the centre, and the hit test
// must say no.
TEST_F(RectTransformTest, RectangleSeenEdgeOnHasNoLocalPoint) {
    RectTransform* rect = MakeRect("EdgeOn", parent, {0, 0}, {100, 50});
    rect->SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {960, 540}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {960, 540}));
}

TEST_F(RectTransformTest, ResizingTheParentCarriesStretchedChildrenAndKeepsAnchoredPositions) {
    RectTransform* stretched = MakeRect("Stretched", parent, {0, 0}, {0, 0});
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({-20, -20});
    RectTransform* corner = MakeRect("Corner", stretched, {0, 0}, {10, 10});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-5, -5});

    // The parent now covers x 660..1260 and y 390..690, so the margins leave x 670..1250 and y
    // 400..680 for the stretched child. Corner's centre lies 5 inside that top-right corner, and
    // with a half size of 5 it touches it exactly.
    parent->SetSizeDelta({600, 300});

    EXPECT_EQ(stretched->rect().size(), Vec2(580, 280));
    EXPECT_EQ(corner->anchoredPosition(), Vec2(-5, -5));
    ExpectNear(corner->GetWorldCorners()[2], {1250, 680}, "follows the stretched corner");
}

// Other's centre is (560, 640), so an anchored position of (30, 40) puts Item's centre at (590,
// 680) and its bottom left at (580, 670). Going back with the screen place kept, the anchored
// position must change instead: (590, 680) minus the parent's centre (960, 540) is (-370, 140).
TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionOrTheScreenPlace) {
    RectTransform* other = MakeRect("Other", canvas, {-500, 0}, {200, 200});
    other->SetPivot({0, 0});  // x 460..660, y 540..740
    RectTransform* item = MakeRect("Item", parent, {30, 40}, {20, 20});

    item->SetParent(other, false);
    EXPECT_EQ(item->anchoredPosition(), Vec2(30, 40));
    ExpectNear(item->GetWorldCorners()[0], {580, 670}, "same place on the new parent's anchors");

    item->SetParent(parent, true);
    ExpectNear(item->GetWorldCorners()[0], {580, 670}, "same place on the screen");
    EXPECT_EQ(item->anchoredPosition(), Vec2(-370, 140));
}

TEST_F(RectTransformTest, NewChildSitsOnItsAnchorsWhateverTheParentsPivot) {
    // Moving the pivot to the bottom left keeps the anchored position, so the parent itself shifts
    // to x 960..1360 and y 540..740. Its centre is now (1160, 640), and the child belongs there,
    // not on the pivot.
    parent->SetPivot({0, 0});
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {10, 10});
    EXPECT_EQ(child->anchoredPosition(), Vec2(0, 0));
    auto corners = child->GetWorldCorners();
    ExpectNear(corners[0], {1155, 635}, "centred in the parent");
}

// Each call settles one axis and leaves the other alone. Top gives y 640 - 10 = 630 down to 600,
// Left gives x 760 + 20 = 780 up to 880; the original 50 × 50 is replaced on both.
TEST_F(RectTransformTest, InsetFromAParentEdgeAnchorsThereWithTheGivenLength) {
    RectTransform* rect = MakeRect("Row", parent, {0, 0}, {50, 50});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 100);
    auto corners = rect->GetWorldCorners();
    ExpectNear(corners[1], {780, 630}, "top-left corner inset from the parent's");
    ExpectNear(corners[3], {880, 600}, "bottom-right corner");
}

}  // namespace
}  // namespace satchel
