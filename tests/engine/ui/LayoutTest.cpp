/*
 * Checks the boxes that layout groups and a content size fitter produce, measured in world units
 * with y growing upwards. The fixture resets the engine and builds one panel with known edges; a
 * test then adds a group to that panel, fills it with children and compares their corners with
 * edges worked out by hand. Layout is brought up to date either by stepping a frame through the
 * runner or by ForceRebuildLayoutImmediate, so an expectation about new positions has to come
 * after one of the two.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        canvas = MakeCanvas();
        // 300 × 400 in the middle of the screen: x 810..1110, y 340..740.
        panel = MakeRect("Panel", canvas, {0, 0}, {300, 400});
    }
    // Adds a child whose wishes come from a LayoutElement. The 10 × 10 starting size matches none
    // of the expected boxes, so a box that fits shows that the group has set the size.
    RectTransform* Child(const std::string& name, float preferredWidth, float preferredHeight,
                         float flexibleWidth = -1) {
        RectTransform* rect = MakeRect(name, panel, {0, 0}, {10, 10});
        auto* element = rect->gameObject()->AddComponent<LayoutElement>();
        element->preferredWidth = preferredWidth;
        element->preferredHeight = preferredHeight;
        element->flexibleWidth = flexibleWidth;
        return rect;
    }
    // Corner 1 is the top left and corner 3 the bottom right, which together fix an unrotated box.
    // As y grows upwards, topLeft.y is the larger of the two heights. The object's name is printed
    // on failure, because one test checks several boxes.
    static void ExpectBox(RectTransform* rect, Vec2 topLeft, Vec2 bottomRight) {
        auto corners = rect->GetWorldCorners();
        EXPECT_NEAR(corners[1].x, topLeft.x, 1e-3f) << rect->gameObject()->name;
        EXPECT_NEAR(corners[1].y, topLeft.y, 1e-3f) << rect->gameObject()->name;
        EXPECT_NEAR(corners[3].x, bottomRight.x, 1e-3f) << rect->gameObject()->name;
        EXPECT_NEAR(corners[3].y, bottomRight.y, 1e-3f) << rect->gameObject()->name;
    }

    RectTransform* canvas = nullptr;
    RectTransform* panel = nullptr;
    HeadlessRunner runner;
};

// Padding turns x 810..1110 into 820..1100 and lowers the top from 740 to 720. First takes
// 720..670, the spacing of 5 follows, and Second takes 665..585. Both prefer a width of 0 yet fill
// all 280, since only the expansion in height is switched off.
TEST_F(LayoutTest, VerticalGroupStacksChildrenInsideItsPaddingWithSpacing) {
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    RectTransform* first = Child("First", 0, 50);
    RectTransform* second = Child("Second", 0, 80);
    runner.Step();
    ExpectBox(first, {820, 720}, {1100, 670});
    ExpectBox(second, {820, 665}, {1100, 585});
}

// The preferred widths use 200 of 400, and the remaining 200 is split 1 : 3. Narrow gets 100 + 50
// = 150 and Wide 100 + 150 = 250, so they meet at x 910.
TEST_F(LayoutTest, HorizontalGroupSharesFreeSpaceByFlexibleSize) {
    panel->SetSizeDelta({400, 100});  // x 760..1160, y 490..590
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    RectTransform* narrow = Child("Narrow", 100, 0, 1);
    RectTransform* wide = Child("Wide", 100, 0, 3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    ExpectBox(narrow, {760, 590}, {910, 490});
    ExpectBox(wide, {910, 590}, {1160, 490});
}

// With both expansions off the child keeps its preferred 100 × 50, and the alignment decides where
// it goes: left edge 1110 - 100 = 1010, top edge 340 + 50 = 390.
TEST_F(LayoutTest, ChildAlignmentPlacesChildrenThatTakeLessSpace) {
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childAlignment = TextAnchor::LowerRight;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    RectTransform* only = Child("Only", 100, 50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    ExpectBox(only, {1010, 390}, {1110, 340});
}

// Box has no LayoutElement, so its own 60 × 30 must survive. It is centred on x 960, giving
// 930..990, and hangs from the panel's top at 740.
TEST_F(LayoutTest, ChildrenThatAreNotControlledKeepTheirSizeAndAreOnlyPlaced) {
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = false;
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::UpperCenter;
    RectTransform* box = MakeRect("Box", panel, {0, 0}, {60, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    ExpectBox(box, {930, 740}, {990, 710});
}

// Third starts below two rows of 50, at 740 - 100 = 640. Without First it moves up one row to 690,
// and as first sibling it reaches the top at 740. No rebuild is requested here: the changes to
// activity and sibling order must trigger it themselves.
TEST_F(LayoutTest, DeactivatingAChildReflowsTheGroupBeforeTheNextDrawing) {
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    RectTransform* first = Child("First", 0, 50);
    Child("Second", 0, 50);
    RectTransform* third = Child("Third", 0, 50);
    runner.Step();
    ExpectBox(third, {810, 640}, {1110, 590});
    first->gameObject()->SetActive(false);
    runner.Step();
    ExpectBox(third, {810, 690}, {1110, 640});
    third->SetAsFirstSibling();
    runner.Step();
    ExpectBox(third, {810, 740}, {1110, 690});
}

// The fitter sets the panel's height from the group's preferred height, which in turn comes from
// the text: 10 + 10 padding plus the lines. The text's height depends on the width it wraps at,
// 300 - 20 = 280, so widths have to be settled before heights.
TEST_F(LayoutTest, FitterSizesAPanelToItsTextsAtTheNextDrawingOrAtOnce) {
    panel->SetPivot({0.5f, 1});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->childForceExpandHeight = false;
    auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* label = MakeRect("Label", panel, {0, 0}, {10, 10});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetText("价值");
    runner.Step();
    float oneLine = panel->rect().height;
    float lineHeight = text->preferredHeight();
    EXPECT_GT(lineHeight, 30);
    EXPECT_NEAR(oneLine, 20 + lineHeight, 1e-3f);

    text->SetText("价值价值价值价值价值价值价值价值价值价值价值价值");  // three lines at 280 wide
    // A new text alone leaves the panel as it was; the size changes only when layout runs in the
    // next step.
    EXPECT_EQ(panel->rect().height, oneLine);
    runner.Step();
    EXPECT_EQ(label->rect().width, 280);
    EXPECT_NEAR(text->preferredHeight(), 3 * lineHeight, 1e-2f);
    EXPECT_NEAR(panel->rect().height, 20 + text->preferredHeight(), 1e-3f);

    text->SetText("价值");
    // The same shrinking back to one line, this time without a frame in between.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(panel->rect().height, oneLine);
}

}  // namespace
}  // namespace satchel
