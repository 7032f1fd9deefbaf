/*
 * Sends mouse, wheel and touch input through the event system and checks which objects receive
 * which events, and in what order. Panels made by the fixture carry a HandlerRecorder, which
 * writes lines such as "Front.Down" into a journal shared by the whole program. A test builds its
 * panels, calls Settle to wake them and empty the journal, moves the pointer with the small
 * helpers, and then compares the lines that Only picks out. Since the journal outlives a test, it
 * has to be cleared before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/HandlerRecorder.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using Lines = std::vector<std::string>;
using testing::HandlerRecorder;
using testing::MakeCanvas;
using testing::MakePanel;
using testing::UiJournal;

// Lets the pointer through its object while the object is dragged, as a dragged item does so
// that what lies under it receives the pointer.
class PassThroughWhileDragged : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override {
        // Relies on a CanvasGroup being on the same object; the test adds it before this
        // component.
        GetComponent<CanvasGroup>()->blocksRaycasts = false;
    }
    void OnEndDrag(PointerEventData&) override {
        GetComponent<CanvasGroup>()->blocksRaycasts = true;
    }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        UiJournal().clear();
        canvas = MakeCanvas();
    }

    // Adds a recorder to the panel. Objects made with MakePanel directly have an image but no
    // recorder, so they can be hit without handling anything.
    RectTransform* Panel(const std::string& name, Vec2 offsetFromCentre, Vec2 size,
                         RectTransform* parent = nullptr) {
        RectTransform* rect = MakePanel(name, parent ? parent : canvas, offsetFromCentre, size);
        rect->gameObject()->AddComponent<HandlerRecorder>();
        return rect;
    }
    // Wakes what the test built, and clears what that did to the journal.
    void Settle() {
        runner.Step();
        UiJournal().clear();
    }
    // Move and press fall in the same frame, so the press already lands at the new point.
    void Press(Vec2 at) {
        Input::MoveMouse(at);
        Input::PressMouseButton(MouseButton::Left);
        runner.Step();
    }
    void MoveTo(Vec2 at) {
        Input::MoveMouse(at);
        runner.Step();
    }
    void Release(Vec2 at) {
        Input::MoveMouse(at);
        Input::ReleaseMouseButton(MouseButton::Left);
        runner.Step();
    }
    // Keeps whole lines in their order, but compares only the event: "A.Down#0" is cut to "Down".
    // The match is exact, so asking for "Drag" does not bring in "BeginDrag". Object names must
    // not contain a dot, because the cut is made at the first one.
    static Lines Only(std::initializer_list<const char*> events) {
        Lines kept;
        for (const std::string& line : UiJournal()) {
            std::string event = line.substr(line.find('.') + 1);
            // Without a "#" the search yields npos, and substr then keeps the whole word.
            event = event.substr(0, event.find('#'));
            for (const char* e : events) {
                if (event == e) kept.push_back(line);
            }
        }
        return kept;
    }

    RectTransform* canvas = nullptr;
    HeadlessRunner runner;
};

TEST_F(EventSystemTest, TopMostTargetTakesThePressUntilTheOtherIsMovedOnTop) {
    RectTransform* back = Panel("Back", {0, 0}, {400, 400});
    Panel("Front", {50, 0}, {200, 200});
    Settle();
    // Inside both panels: Back covers x 760 to 1160 and Front 910 to 1110.
    Press({1000, 540});
    Release({1000, 540});
    EXPECT_EQ(Only({"Down"}), Lines{"Front.Down"});

    back->SetAsLastSibling();
    // Drops the lines of the first press, so that only the second one is compared.
    UiJournal().clear();
    Press({1000, 540});
    EXPECT_EQ(Only({"Down"}), Lines{"Back.Down"});
}

TEST_F(EventSystemTest, WhatDoesNotBlockLetsThePressThroughToWhatLiesBelow) {
    struct Case {
        const char* what;
        void (*change)(GameObject& front);
    };
    const Case cases[] = {
        {"group that does not block",
         [](GameObject& f) { f.AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"image that is no raycast target",
         [](GameObject& f) { f.GetComponent<Image>()->raycastTarget = false; }},
        {"disabled image", [](GameObject& f) { f.GetComponent<Image>()->SetEnabled(false); }},
        {"inactive object", [](GameObject& f) { f.SetActive(false); }},
        {"group on the parent that does not block",
         [](GameObject& f) {
             f.transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts =
                 false;
         }},
    };
    for (const Case& c : cases) {
        // The reset invalidates the canvas made earlier, so it has to be made anew before Panel
        // uses it as the default parent.
        ResetEngineState();
        canvas = MakeCanvas();
        Panel("Back", {0, 0}, {400, 400});
        // A parent for Front alone, so that the last case can put a group on it without affecting
        // Back.
        RectTransform* holder = testing::MakeRect("Holder", canvas, {0, 0}, {400, 400});
        RectTransform* front = Panel("Front", {0, 0}, {200, 200}, holder);
        c.change(*front->gameObject());
        Settle();
        Press({960, 540});
        Release({960, 540});
        EXPECT_EQ(Only({"Down"}), Lines{"Back.Down"}) << c.what;
    }
}

TEST_F(EventSystemTest, PressGoesToTheNearestAncestorWithAHandler) {
    RectTransform* panel = Panel("Panel", {0, 0}, {400, 400});
    // Lies on top and is hit first, but has no handler, so press, release and click go up to the
    // panel.
    MakePanel("Icon", panel, {0, 0}, {50, 50});
    Settle();
    Press({960, 540});
    Release({960, 540});
    EXPECT_EQ(Only({"Down", "Up", "Click"}), (Lines{"Panel.Down", "Panel.Up", "Panel.Click"}));
}

TEST_F(EventSystemTest, MovingPastTheDragThresholdMakesADragInsteadOfAClick) {
    struct Case {
        float moved;
        Lines events;
    };
    // The threshold is 10 and counts as reached at exactly 10. A drag replaces the click, and the
    // release then comes before the end of the drag.
    const Case cases[] = {
        {9.9f, {"Item.Down", "Item.Up", "Item.Click"}},
        {10.0f, {"Item.Down", "Item.BeginDrag", "Item.Drag", "Item.Up", "Item.EndDrag"}},
    };
    for (const Case& c : cases) {
        ResetEngineState();
        UiJournal().clear();
        canvas = MakeCanvas();
        Panel("Item", {0, 0}, {200, 200});
        Settle();
        Press({960, 540});
        MoveTo({960 + c.moved, 540});
        Release({960 + c.moved, 540});
        EXPECT_EQ(Only({"Down", "Up", "Click", "BeginDrag", "Drag", "EndDrag"}), c.events)
            << "moved " << c.moved;
    }
}

TEST_F(EventSystemTest, DraggingAcrossTwoPanelsEntersAndLeavesEachOnceAndDropsOnTheLast) {
    Panel("A", {-360, 0}, {400, 400});  // x 400..800
    Panel("B", {240, 0}, {400, 400});   // x 1000..1400
    // Made last and directly under the canvas, so it lies above A without being part of it.
    RectTransform* item = Panel("Item", {-360, 0}, {50, 50});
    // Must be there before the drag begins, since PassThroughWhileDragged looks it up then.
    item->gameObject()->AddComponent<CanvasGroup>();
    item->gameObject()->AddComponent<PassThroughWhileDragged>();
    Settle();

    Press({600, 540});
    // Twenty units from the press, past the threshold, so the drag begins and the item lets the
    // pointer through.
    MoveTo({620, 540});
    MoveTo({700, 540});
    // In the gap between the panels, x 800 to 1000, so A is left before B is entered.
    MoveTo({900, 540});
    MoveTo({1100, 540});
    Release({1100, 540});

    // B has no Exit, because the mouse pointer stays over it after the release.
    EXPECT_EQ(Only({"Enter", "Exit"}),
              (Lines{"Item.Enter", "Item.Exit", "A.Enter", "A.Exit", "B.Enter"}));
    EXPECT_EQ(Only({"Up", "EndDrag", "Drop"}), (Lines{"Item.Up", "Item.EndDrag", "B.Drop"}));
    auto* b = GameObject::Find("B")->GetComponent<HandlerRecorder>();
    // The drop target learns through the event data which object was dragged onto it.
    EXPECT_EQ(b->last.pointerDrag.get(), item->gameObject());
}

TEST_F(EventSystemTest, ScrollGoesToTheNearestScrollHandlerWithTheWheelAmount) {
    RectTransform* map = Panel("Map", {0, 0}, {800, 600});
    MakePanel("Marker", map, {0, 0}, {40, 40});
    Settle();
    Input::MoveMouse({960, 540});
    Input::ScrollMouse({0, 2});
    runner.Step();
    // A second frame without new wheel input must not report the scroll again.
    runner.Step();
    EXPECT_EQ(Only({"Scroll"}), Lines{"Map.Scroll"});
    EXPECT_EQ(map->GetComponent<HandlerRecorder>()->last.scrollDelta, Vec2(0, 2));
}

TEST_F(EventSystemTest, EachTouchIsItsOwnPointer) {
    // Makes the journal lines end in "#" and the pointer's id, so that the two touches can be told
    // apart.
    Panel("A", {-360, 0}, {400, 400})->GetComponent<HandlerRecorder>()->withPointer = true;
    Panel("B", {240, 0}, {400, 400})->GetComponent<HandlerRecorder>()->withPointer = true;
    Settle();
    Input::BeginTouch(0, {600, 540});
    Input::BeginTouch(1, {1200, 540});
    runner.Step();
    // Only the second touch moves, by 50 and so past the threshold. It ends as a drag, while the
    // first, which kept still, still counts as a click.
    Input::MoveTouch(1, {1250, 540});
    runner.Step();
    Input::EndTouch(0, {600, 540});
    Input::EndTouch(1, {1250, 540});
    runner.Step();

    EXPECT_EQ(Only({"Down", "Up", "Click", "BeginDrag", "EndDrag"}),
              (Lines{"A.Down#0", "B.Down#1", "B.BeginDrag#1", "A.Up#0", "A.Click#0", "B.Up#1",
                     "B.EndDrag#1"}));
    // A touch leaves its panel when it ends, unlike the mouse, which keeps hovering after a
    // release.
    EXPECT_EQ(Only({"Enter", "Exit"}), (Lines{"A.Enter#0", "B.Enter#1", "A.Exit#0", "B.Exit#1"}));
}

TEST_F(EventSystemTest, TellsWhetherThePointerIsOverTheCanvasAndListsEverythingUnderAPoint) {
    Panel("Back", {0, 0}, {400, 400});
    Panel("Front", {50, 0}, {200, 200});
    Settle();
    MoveTo({1000, 540});
    EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject());
    // The mouse is the pointer meant when no id is given.
    EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject(EventSystem::kMousePointerId));
    auto hits = EventSystem::Get().RaycastAll({1000, 540});
    // Only the two panels are listed, front to back; the canvas itself draws nothing and is not a
    // hit.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name, "Front");
    EXPECT_EQ(hits[1].gameObject->name, "Back");
    // Still on the canvas but outside both panels, which does not count as being over an object.
    MoveTo({100, 100});
    EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, QuickClicksOnTheSameObjectCountUp) {
    auto* item = Panel("Item", {0, 0}, {200, 200})->GetComponent<HandlerRecorder>();
    Settle();
    for (int expected : {1, 2, 3}) {
        Press({960, 540});
        Release({960, 540});
        EXPECT_EQ(item->last.clickCount, expected);
    }
    // A pause this long breaks the series, so the next click counts from one again.
    runner.RunFor(0.5f);
    Press({960, 540});
    Release({960, 540});
    EXPECT_EQ(item->last.clickCount, 1);
}

}  // namespace
}  // namespace satchel
