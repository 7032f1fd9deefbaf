// The virtual screen on outputs of every shape: its size, its safe area and pointer points.

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Screen.h"

namespace satchel {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
    void TearDown() override { ResetEngineState(); }
};

TEST_F(ScreenTest, IsAlways1080UnitsHighAndAsWideAsTheOutput) {
    struct Case {
        Vec2 pixels;
        Vec2 units;
    };
    const Case cases[] = {
        {{1280, 720}, {1920, 1080}},   // 16:9, as headless runs
        {{2400, 1080}, {2400, 1080}},  // a 20:9 phone
        {{1024, 768}, {1440, 1080}},   // 4:3
        {{3840, 2160}, {1920, 1080}},  // the same shape at another resolution
    };
    for (const Case& c : cases) {
        Screen::SetPixelSize(c.pixels);
        EXPECT_EQ(Screen::size(), c.units) << c.pixels.x << " x " << c.pixels.y;
        EXPECT_FLOAT_EQ(Screen::pixelsPerUnit(), c.pixels.y / 1080.0f);
    }
}

TEST_F(ScreenTest, StartsAsA1280By720OutputWithoutInsetsAndAResetRestoresThat) {
    EXPECT_EQ(Screen::size(), Vec2(1920, 1080));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
    Screen::SetPixelSize({2400, 1080});
    Screen::SetSafeAreaInsets({100, 0, 0, 0});
    ResetEngineState();
    EXPECT_EQ(Screen::pixelSize(), Vec2(1280, 720));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
}

TEST_F(ScreenTest, TheSafeAreaLeavesOutTheInsetsInUnits) {
    Screen::SetPixelSize({2400, 1080});
    Screen::SetSafeAreaInsets({120, 40, 0, 30});  // a notch on the left, rounded corners
    EXPECT_EQ(Screen::safeArea(), Rect(120, 30, 2400 - 160, 1050));
    Screen::SetPixelSize({1200, 540});  // half the pixels: the same insets are twice the units
    EXPECT_EQ(Screen::safeArea(), Rect(240, 60, 2400 - 320, 1080 - 60));
}

TEST_F(ScreenTest, EachChangeIsSeenAndARepeatIsNot) {
    std::uint64_t before = Screen::version();
    Screen::SetPixelSize({1280, 720});
    Screen::SetPixelSize({0, 0});  // a minimized window keeps the last shape
    EXPECT_EQ(Screen::version(), before);
    EXPECT_EQ(Screen::pixelSize(), Vec2(1280, 720));
    Screen::SetPixelSize({2400, 1080});
    EXPECT_NE(Screen::version(), before);
    before = Screen::version();
    Screen::SetSafeAreaInsets({0, 0, 10, 0});
    EXPECT_NE(Screen::version(), before);
}

TEST_F(ScreenTest, WindowPointsBecomeScreenUnitsWithoutBars) {
    struct Case {
        Vec2 output;
        Vec2 pointer;  // from the window's top-left, y down
        Vec2 expected;
    };
    const Case cases[] = {
        {{1280, 720}, {0, 720}, {0, 0}},          // bottom-left corner
        {{1280, 720}, {1280, 0}, {1920, 1080}},   // top-right corner
        {{2400, 1080}, {2400, 0}, {2400, 1080}},  // a wide screen's far corner
        {{1024, 768}, {512, 384}, {720, 540}},    // the centre of a 4:3 window
        {{1200, 540}, {100, 540}, {200, 0}},      // a high-DPI window reports half the pixels
    };
    for (const Case& c : cases) {
        Vec2 p = Screen::FromOutputPoint(c.pointer, c.output);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.pointer.x << ", " << c.pointer.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.pointer.x << ", " << c.pointer.y;
    }
}

}  // namespace
}  // namespace satchel
