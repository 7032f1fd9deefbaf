// Fitting the virtual screen into windows of other shapes, and pointer conversion.

#include <gtest/gtest.h>

#include "engine/render/gl/Letterbox.h"

namespace satchel {
namespace {

TEST(LetterboxTest, FitsTheVirtualScreenCentredWithBars) {
    struct Case {
        Vec2 output;
        Rect viewport;
    };
    const Case cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},  // same shape: no bars
        {{1920, 1080}, {0, 0, 1920, 1080}},
        {{1024, 768}, {0, 96, 1024, 576}},     // taller: bars above and below
        {{2560, 1080}, {320, 0, 1920, 1080}},  // wider: bars at the sides
    };
    for (const Case& c : cases) {
        Letterbox box(c.output);
        EXPECT_EQ(box.viewport(), c.viewport) << c.output.x << " x " << c.output.y;
    }
}

TEST(LetterboxTest, PointerPositionsBecomeVirtualScreenUnits) {
    struct Case {
        Vec2 output;
        Vec2 pointer;  // from the window's top-left, y down
        Vec2 expected;
    };
    const Case cases[] = {
        {{1280, 720}, {0, 720}, {0, 0}},         // bottom-left corner
        {{1280, 720}, {1280, 0}, {1920, 1080}},  // top-right corner
        {{1280, 720}, {640, 360}, {960, 540}},
        {{1024, 768}, {512, 96}, {960, 1080}},    // top edge of the picture, below the bar
        {{2560, 1080}, {100, 540}, {-220, 540}},  // on the left bar: outside the screen
    };
    for (const Case& c : cases) {
        Vec2 p = Letterbox(c.output).OutputToVirtual(c.pointer);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.pointer.x << ", " << c.pointer.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.pointer.x << ", " << c.pointer.y;
    }
}

}  // namespace
}  // namespace satchel
