// Rect masks: what lies outside a mask is neither listed for drawing nor hit by the pointer,
// and nested masks clip to the part they share.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/HandlerRecorder.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::HandlerRecorder;
using testing::MakeCanvas;
using testing::MakePanel;
using testing::UiJournal;

class RectMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        UiJournal().clear();
        RectTransform* canvas = MakeCanvas();
        // A wide panel at the back, a 400 × 400 window over its middle, and in the window a
        // list entry 1000 units wide that sticks out of it on both sides.
        Recorded(MakePanel("Below", canvas, {0, 0}, {1600, 800}));
        window = MakePanel("Window", canvas, {0, 0}, {400, 400});
        window->gameObject()->AddComponent<RectMask>();
        entry = Recorded(MakePanel("Entry", window, {0, 0}, {1000, 100}));
        runner.Step();
        UiJournal().clear();
    }
    RectTransform* Recorded(RectTransform* rect) {
        rect->gameObject()->AddComponent<HandlerRecorder>();
        return rect;
    }
    void Click(Vec2 at) {
        Input::MoveMouse(at);
        Input::PressMouseButton(MouseButton::Left);
        runner.Step();
        Input::ReleaseMouseButton(MouseButton::Left);
        runner.Step();
    }
    bool Clicked(const std::string& name) const {
        return std::count(UiJournal().begin(), UiJournal().end(), name + ".Click") > 0;
    }
    static bool Listed(const RectTransform* rect) {
        auto drawn = CanvasDrawList::Collect();
        return std::any_of(drawn.begin(), drawn.end(), [rect](const DrawnGraphic& d) {
            return d.graphic->transform() == rect;
        });
    }

    const Vec2 centre{960, 540};
    RectTransform* window = nullptr;
    RectTransform* entry = nullptr;
    HeadlessRunner runner;
};

TEST_F(RectMaskTest, AClickOnTheMaskedPartOfAChildReachesWhatLiesBelow) {
    Click(centre + Vec2{400, 0});  // on the entry's overflow, right of the window
    EXPECT_TRUE(Clicked("Below"));
    EXPECT_FALSE(Clicked("Entry"));
    UiJournal().clear();
    Click(centre + Vec2{150, 0});  // on the entry inside the window
    EXPECT_TRUE(Clicked("Entry"));
    EXPECT_FALSE(Clicked("Below"));
}

TEST_F(RectMaskTest, EachGraphicCarriesTheClipOfTheMasksAboveIt) {
    auto drawn = CanvasDrawList::Collect();
    auto clipOf = [&](const RectTransform* rect) {
        for (const DrawnGraphic& d : drawn)
            if (d.graphic->transform() == rect) return d.clip;
        return std::optional<Rect>{};
    };
    EXPECT_FALSE(clipOf(window).has_value());  // the mask itself is not clipped
    EXPECT_EQ(clipOf(entry), Rect(760, 340, 400, 400));
}

TEST_F(RectMaskTest, NestedMasksClipToThePartTheyShare) {
    // An inner mask reaching past the window's right edge, with a panel filling it.
    RectTransform* inner = MakePanel("Inner", window, {200, 0}, {300, 300});
    inner->gameObject()->AddComponent<RectMask>();
    Recorded(MakePanel("Deep", inner, {0, 0}, {300, 300}));
    runner.Step();
    UiJournal().clear();
    Click(centre + Vec2{300, 0});  // inside the inner mask, outside the window
    EXPECT_FALSE(Clicked("Deep"));
    EXPECT_TRUE(Clicked("Below"));
    UiJournal().clear();
    Click(centre + Vec2{100, 0});  // inside both
    EXPECT_TRUE(Clicked("Deep"));
}

TEST_F(RectMaskTest, WhatLiesWhollyOutsideIsNotListedAndADisabledMaskClipsNothing) {
    RectTransform* far = MakePanel("Far", window, {0, 600}, {100, 100});
    EXPECT_FALSE(Listed(far));
    window->gameObject()->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_TRUE(Listed(far));
    Click(centre + Vec2{400, 0});
    EXPECT_TRUE(Clicked("Entry"));
}

}  // namespace
}  // namespace satchel
