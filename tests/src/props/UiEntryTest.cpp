/*
 * Checks how interface elements arrive on screen: panels that slide in past their place and
 * settle, result lines that fade in by turns, and a label that is set on a box's corner. The
 * fixture builds each panel switched off, so the component can be configured, given a frame while
 * hidden, and only then shown. Start positions are read straight after showing, before another
 * frame runs, so switching on must itself move the element to its start. Later checks turn seconds
 * into frames through the shared runner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/props/BoxNameOneShot.h"
#include "src/props/UIEnterFromRightWithBounce.h"
#include "src/props/UIEntryAnimation.h"

namespace satchel {
namespace {

using Direction = UIEntryAnimation::EntryDirection;

RectTransform* NewRect(const char* name, Transform* parent) {
    return GameObject::CreateWith<RectTransform>(name, parent)->GetComponent<RectTransform>();
}

class UiEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        canvas = Canvas::Create("Canvas");
    }
    // A panel at rest at (100, 50) from the middle of the screen, switched off so that the
    // test may set it up before it is shown.
    RectTransform* Panel(const char* name = "Panel") {
        auto* panel = NewRect(name, canvas->transform());
        panel->SetSizeDelta({400, 300});
        panel->SetAnchoredPosition({100, 50});
        panel->gameObject()->SetActive(false);
        return panel;
    }
    // Lets the new components wake (while hidden), then shows the panel.
    void Show(RectTransform* panel) {
        runner.Step();
        panel->gameObject()->SetActive(true);
    }
    // Frames until `seconds` of game time have passed (the runner's frames are 1/60 s).
    void Run(float seconds) { runner.Step(static_cast<int>(std::lround(seconds * 60.0f))); }

    Canvas* canvas = nullptr;
    HeadlessRunner runner;
};

TEST_F(UiEntryTest, APanelFromTheTopStartsAboveItsPlaceOvershootsBelowAndSettles) {
    RectTransform* panel = Panel();
    auto* entry = panel->gameObject()->AddComponent<UIEntryAnimation>();
    entry->direction = Direction::Top;
    entry->delay = 0.5f;
    Show(panel);
    // The resting y of 50 plus the distance of 800 gives 850, and it must be in place before any
    // frame is drawn.
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{100, 850}));
    // 0.45 s is 27 frames, three short of the half-second delay.
    Run(0.45f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 850.0f);  // still waiting out the delay
    float lowest = 850.0f;
    // Together with the 27 frames before, this reaches frame 97, more than a second after the
    // delay ends.
    for (int frame = 0; frame < 70; ++frame) {
        runner.Step();
        lowest = std::min(lowest, panel->anchoredPosition().y);
    }
    EXPECT_LT(lowest, 50.0f - 10.0f);  // the Back curve dips past the place
    // The two limits keep the lowest point between -90 and 40, so the dip must be visible without
    // being wild.
    EXPECT_GT(lowest, 50.0f - 140.0f);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{100, 50}));
}

TEST_F(UiEntryTest, EachSideStartsItsDistanceOffThePlace) {
    const Vec2 home{100, 50};
    // The start is a pure function of place, side and distance, so no panel is needed. Only one
    // axis moves: 100 - 800 = -700 for the left, while y stays 50.
    EXPECT_EQ(UIEntryAnimation::StartPosition(home, Direction::Left, 800), (Vec2{-700, 50}));
    EXPECT_EQ(UIEntryAnimation::StartPosition(home, Direction::Right, 800), (Vec2{900, 50}));
    EXPECT_EQ(UIEntryAnimation::StartPosition(home, Direction::Top, 800), (Vec2{100, 850}));
    EXPECT_EQ(UIEntryAnimation::StartPosition(home, Direction::Bottom, 800), (Vec2{100, -750}));
}

TEST_F(UiEntryTest, APanelHiddenHalfWayRestartsItsEntranceFromTheStart) {
    RectTransform* panel = Panel();
    // Nothing is configured, so the 900 expected further down, 100 + 800, also pins the default
    // side and distance.
    panel->gameObject()->AddComponent<UIEntryAnimation>();
    Show(panel);
    Run(0.5f);
    float halfWay = panel->anchoredPosition().x;
    ASSERT_LT(halfWay, 800.0f);
    panel->gameObject()->SetActive(false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, halfWay);  // left where it was
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{900, 50}));
    Run(1.05f);
    // Home is still the original place. Had the second showing taken its home from where the panel
    // was hidden, it would settle somewhere else.
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{100, 50}));
}

// Items fade at delay + 0.5 s × their place in the list, each over 0.5 s; an empty entry keeps
// its slot, so the third item starts a whole second after the first. Fades ease out-quad, so
// half-way through one an item is three quarters there.
TEST_F(UiEntryTest, AResultPanelFadesItsItemsInOneAfterAnotherKeepingTheSlotOfAnEmptyEntry) {
    RectTransform* panel = Panel("Result");
    auto* entry = panel->gameObject()->AddComponent<UIEntryAnimation>();
    entry->isResultPanel = true;
    entry->delay = 0.25f;
    auto item = [&](const char* name) {
        GameObject* line = NewRect(name, panel)->gameObject();
        // The items start switched off, so finding them active after Show proves that the entrance
        // turned them on.
        line->SetActive(false);
        return line;
    };
    GameObject* first = item("Time");
    GameObject* third = item("Value");
    entry->fadeItems = {first, nullptr, third};
    Show(panel);
    // The test adds no CanvasGroup, so this lookup relies on the entrance having given one to each
    // item by the time the panel is shown.
    auto alpha = [](GameObject* line) { return line->GetComponent<CanvasGroup>()->alpha; };
    ASSERT_TRUE(first->activeSelf() && third->activeSelf());
    EXPECT_EQ(alpha(first), 0.0f);
    const struct {
        float at;
        float first;
        float third;
    } moments[] = {{0.25f, 0.0f, 0.0f}, {0.5f, 0.75f, 0.0f}, {0.75f, 1.0f, 0.0f},
                   {1.25f, 1.0f, 0.0f}, {1.5f, 1.0f, 0.75f}, {1.75f, 1.0f, 1.0f}};
    float now = 0.0f;
    for (const auto& moment : moments) {
        // Only the time since the previous moment is run. The steps are 15 or 30 whole frames, so
        // no rounding builds up.
        Run(moment.at - now);
        now = moment.at;
        EXPECT_NEAR(alpha(first), moment.first, 0.05f) << "at " << moment.at << " s";
        EXPECT_NEAR(alpha(third), moment.third, 0.05f) << "at " << moment.at << " s";
    }
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{100, 50}));
}

TEST_F(UiEntryTest, AnElementFromTheRightStartsThreeHundredOffOvershootsAndComesHomeInASecond) {
    RectTransform* panel = Panel();
    panel->gameObject()->AddComponent<UIEnterFromRightWithBounce>();
    // Taken before the first showing, since showing moves the element off its place.
    Vec3 home = panel->localPosition();
    Show(panel);
    EXPECT_FLOAT_EQ(panel->localPosition().x, home.x + 300.0f);
    float leftmost = panel->localPosition().x;
    for (int frame = 0; frame < 60; ++frame) {
        runner.Step();
        leftmost = std::min(leftmost, panel->localPosition().x);
    }
    EXPECT_LT(leftmost, home.x - 5.0f);
    // Sixty frames are exactly one second, and the slide must by then have ended on its place, not
    // merely near it.
    EXPECT_FLOAT_EQ(panel->localPosition().x, home.x);
}

TEST_F(UiEntryTest, AnElementHiddenMidSlideComesBackToTheSamePlaceNextTime) {
    RectTransform* panel = Panel();
    panel->gameObject()->AddComponent<UIEnterFromRightWithBounce>();
    Vec3 home = panel->localPosition();
    // Repeating the interruption exposes drift: if each showing took the current position as home,
    // every round would leave the element farther from its place.
    for (int showing = 0; showing < 3; ++showing) {
        Show(panel);
        Run(0.2f);
        panel->gameObject()->SetActive(false);
    }
    // Hiding puts this element back home at once, unlike UIEntryAnimation, which leaves a hidden
    // panel where it stopped.
    EXPECT_FLOAT_EQ(panel->localPosition().x, home.x);
    panel->gameObject()->SetActive(true);
    Run(1.05f);
    EXPECT_FLOAT_EQ(panel->localPosition().x, home.x);
}

TEST_F(UiEntryTest, ABoxNameSitsOnTheBoxsTopLeftCornerRaisedByItsOffsetOnceTheLayoutSettled) {
    auto* box = NewRect("Box", canvas->transform());
    box->SetSizeDelta({600, 400});
    box->SetAnchoredPosition({-200, -100});
    auto* holder = NewRect("Holder", canvas->transform());
    // The holder is moved away from the canvas centre so that the box's corner has to be converted
    // into the holder's space; using canvas coordinates directly would miss.
    holder->SetAnchoredPosition({300, 200});
    auto* label = NewRect("BoxName", holder);
    label->SetSizeDelta({100, 20});
    label->gameObject()->SetActive(false);
    auto* name = label->gameObject()->AddComponent<BoxNameOneShot>();
    name->targetBox = box;
    Show(label);
    Vec3 unplaced = label->position();
    runner.Step();
    EXPECT_EQ(label->position(), unplaced);  // waits for the layout of the next frame
    runner.Step();
    // Index 1 is the top left corner. It is saved before the box moves, so the last check compares
    // with the old place.
    Vec3 corner = box->GetWorldCorners()[1];
    Vec3 cornerInHolder = holder->InverseTransformPoint(corner);
    // The 50 is half the label's width of 100, so with a centred pivot its left edge meets the
    // corner.
    EXPECT_NEAR(label->localPosition().x, cornerInHolder.x + 50, 1e-3f);
    EXPECT_NEAR(label->localPosition().y, cornerInHolder.y + 15, 1e-3f);
    // The box moves 200 right and 100 up, and a label that kept following it would fail the check
    // after three more frames.
    box->SetAnchoredPosition({0, 0});
    runner.Step(3);
    EXPECT_NEAR(label->localPosition().x, cornerInHolder.x + 50, 1e-3f);  // placed once only
}

}  // namespace
}  // namespace satchel
