// A root canvas on screens of every shape: it covers the screen (or its safe area), and
// what is anchored to an edge stays on it when the shape changes.

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::MakeCanvas;
using testing::MakePanel;

// The tests set the screen first, then step a frame so that the canvas takes up the new shape, and
// only then read rectangles.
class CanvasScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
    // Screen size and insets are global, so without this they would carry over into whichever test
    // runs next.
    void TearDown() override { ResetEngineState(); }

    // The world rectangle of a UI object, from its corners.
    static Rect WorldRect(RectTransform* rect) {
        // Corners 0 and 2 lie opposite each other, the lower left and the upper right. This
        // describes the object fully only while it is not rotated.
        auto corners = rect->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }
};

TEST_F(CanvasScreenTest, ARootCanvasCoversTheScreenOfEveryShape) {
    RectTransform* canvas = MakeCanvas();
    for (Vec2 pixels : {Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1024, 768}}) {
        Screen::SetPixelSize(pixels);
        HeadlessRunner().Step();
        // The height is 1080 units on each of these screens and the width follows the shape: 1024
        // by 768 pixels gives 1024 * 1080 / 768 = 1440.
        EXPECT_EQ(WorldRect(canvas), Rect(0, 0, Screen::size().x, 1080)) << pixels.x;
    }
}

TEST_F(CanvasScreenTest, ACornerButtonPlacedOnA16By9ScreenHugsTheCornerOnAWiderOne) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* fire = MakePanel("FireButton", canvas, {0, 0}, {240, 240});
    // With the pivot in the lower left corner, the anchored position is that corner's place, which
    // makes the rectangles below easy to read.
    fire->SetPivot({0, 0});
    fire->SetAnchors({0, 0}, {0, 0});
    fire->SetAnchoredPosition({1920 - 300, 60});
    // Measured from the right edge, the same place is 1620 - 1920 = -300, and this distance is
    // what stays fixed on the other screens.
    fire->SetAnchorsKeepingPlace({1, 0}, {1, 0});
    EXPECT_EQ(WorldRect(fire), Rect(1620, 60, 240, 240));  // nothing moved yet

    Screen::SetPixelSize({2400, 1080});
    HeadlessRunner().Step();
    EXPECT_EQ(WorldRect(fire), Rect(2400 - 300, 60, 240, 240));
    Screen::SetPixelSize({1024, 768});
    HeadlessRunner().Step();
    EXPECT_EQ(WorldRect(fire), Rect(1440 - 300, 60, 240, 240));
}

TEST_F(CanvasScreenTest, ASafeAreaCanvasKeepsItsEdgesOffTheInsets) {
    Canvas* hud = Canvas::Create("Hud");
    hud->fitsSafeArea = true;
    RectTransform* stretched = MakePanel("Frame", hud->rectTransform(), {0, 0}, {0, 0});
    // Anchored to opposite corners with a size of zero, the frame matches its parent exactly and
    // so shows the area the canvas covers.
    stretched->SetAnchors({0, 0}, {1, 1});
    Screen::SetPixelSize({2400, 1080});
    // The order is left, right, top, bottom: x starts at 110, the width loses 110 + 50 = 160, and
    // the bottom edge rises by 20.
    Screen::SetSafeAreaInsets({110, 50, 0, 20});
    HeadlessRunner().Step();
    EXPECT_EQ(WorldRect(stretched), Rect(110, 20, 2400 - 160, 1060));
    Screen::SetSafeAreaInsets({});
    HeadlessRunner().Step();
    EXPECT_EQ(WorldRect(stretched), Rect(0, 0, 2400, 1080));
}

TEST_F(CanvasScreenTest, ACanvasWithAMinimumWidthIsScaledDownOnANarrowerScreenOnly) {
    Canvas* home = Canvas::Create("Home");
    home->minimumWidth = 1920;
    RectTransform* corner = MakePanel("Corner", home->rectTransform(), {0, 0}, {240, 240});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-60, -60});
    // This screen is 1440 units wide, so the canvas is scaled by 1440 / 1920 = 0.75.
    Screen::SetPixelSize({1024, 768});
    HeadlessRunner().Step();
    EXPECT_EQ(WorldRect(home->rectTransform()), Rect(0, 0, 1440, 1080));
    // Scaled by 0.75, the 240 panel measures 180 and its margin of 60 becomes 45, so its left edge
    // is 45 + 180 = 225 from the right.
    EXPECT_EQ(WorldRect(corner), Rect(1440 - 225, 1080 - 225, 180, 180));
    // The pointer meets the scaled panel where it is drawn.
    std::optional<Vec2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*corner, {1305, 945});
    // The point is the middle of the drawn panel, 1215 + 90 and 855 + 90. The result is empty on
    // failure, so it is checked before it is read.
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, corner->rect().center().x, 0.01f);
    EXPECT_NEAR(local->y, corner->rect().center().y, 0.01f);
    Screen::SetPixelSize({2400, 1080});
    HeadlessRunner().Step();
    // Wider than the minimum, so nothing is scaled up: 60 + 240 = 300 from each edge.
    EXPECT_EQ(WorldRect(corner), Rect(2400 - 300, 1080 - 300, 240, 240));
}

}  // namespace
}  // namespace satchel
