/*
 * Checks how a map is dragged, zoomed, pinched and focused inside a frame, and how a switcher
 * fades between views. The map tests build a canvas, a frame and a map of a chosen size, then send
 * pointer events straight to the controller or set touches for it to read on the next frame. The
 * size of the map against the 800 × 600 frame decides how far it may move, so each test picks a
 * size that leaves the slack it needs. Tweened motion shows only after stepping frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "src/base/MapController.h"
#include "src/base/MapSwitcher.h"

namespace satchel {

namespace {

// A frame of 800 × 600 in the middle of the screen, a map inside it.
class MapControllerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }

    void Build(Vec2 mapSize) {
        Canvas* canvas = Canvas::Create("Canvas");
        frame = Rect("Frame", canvas->transform(), Vec2(800, 600));
        map = Rect("Map", frame->transform(), mapSize);
        controller = map->gameObject()->AddComponent<MapController>();
        controller->boundaryRectTransform = frame;
        runner.Step();
    }
    static RectTransform* Rect(const char* name, Transform* parent, Vec2 size) {
        auto* rect =
            GameObject::CreateWith<RectTransform>(name, parent)->GetComponent<RectTransform>();
        // With both anchors at the parent's centre, the size delta is the full size and the
        // anchored position is the offset from that centre.
        rect->SetAnchors(Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
        rect->SetSizeDelta(size);
        return rect;
    }
    // Drags from a screen point by `by` in `steps` drag events, one a frame.
    void Drag(Vec2 from, Vec2 by, int steps) {
        PointerEventData event;
        event.position = from;
        controller->OnBeginDrag(event);
        for (int i = 1; i <= steps; ++i) {
            runner.Step();
            // Each position is worked out from the start point, so rounding does not build up and
            // the last event lands on from + by.
            event.position = from + by * (static_cast<float>(i) / static_cast<float>(steps));
            controller->OnDrag(event);
        }
        // No frame passes between the last drag event and the release, so the speed at release is
        // that of the drag itself.
        controller->OnEndDrag(event);
    }
    void Scroll(float notches, Vec2 at) {
        PointerEventData event;
        event.position = at;
        event.scrollDelta = Vec2(0, notches);
        controller->OnScroll(event);
    }
    Vec3 Centre(const RectTransform& rect) { return MapController::GetWorldCenter(rect); }

    HeadlessRunner runner;
    RectTransform* frame = nullptr;
    RectTransform* map = nullptr;
    MapController* controller = nullptr;
    const Vec2 middle{960, 540};
};

TEST_F(MapControllerTest, AMapTheSizeOfTheFrameCannotBeDraggedAway) {
    Build(Vec2(800, 600));
    Drag(middle, Vec2(300, -200), 5);
    // Enough frames for a glide to show itself if the release had started one.
    runner.Step(40);
    EXPECT_EQ(map->anchoredPosition(), Vec2(0, 0));
}

TEST_F(MapControllerTest, AMapNarrowerThanTheFrameStaysCentredAcross) {
    // Across, the map is narrower than the frame and has to stay centred. Down, it has (1200 -
    // 600) / 2 = 300 units of slack each way, so the drag of 100 is kept whole.
    Build(Vec2(400, 1200));
    Drag(middle, Vec2(250, 100), 5);
    EXPECT_NEAR(Centre(*map).x, Centre(*frame).x, 0.01f);
    EXPECT_NEAR(map->anchoredPosition().y, 100.0f, 0.01f);
}

TEST_F(MapControllerTest, OnlyAFastReleaseGlides) {
    // The slack across is (2000 - 800) / 2 = 600 units each way, so neither the drags nor the
    // glide reach an edge that would cut them short.
    Build(Vec2(2000, 1600));
    Drag(middle, Vec2(20, 0), 20);  // about 60 units a second
    EXPECT_FALSE(controller->inertiaTweener.IsActive());
    float before = map->anchoredPosition().x;
    Drag(middle, Vec2(-100, 0), 4);  // about 1500 units a second
    ASSERT_TRUE(controller->inertiaTweener.IsActive());
    float released = map->anchoredPosition().x;
    // The glide covers the release velocity times 0.2 seconds: about -1500 × 0.2 = -300 units.
    float expected = released + controller->currentVelocity.x * 0.2f;
    runner.Step(40);
    EXPECT_LT(released, before);
    EXPECT_NEAR(map->anchoredPosition().x, expected, 0.5f);
}

TEST_F(MapControllerTest, ZoomStopsAtItsLimitsAndANoChangeStepLeavesTheMapStill) {
    Build(Vec2(800, 600));
    // More notches than the zoom needs to reach 3, so the last ones have no effect.
    for (int i = 0; i < 40; ++i) Scroll(1, Vec2(1200, 700));
    EXPECT_FLOAT_EQ(map->localScale().x, 3.0f);
    Vec2 at = map->anchoredPosition();
    // The pointer is now elsewhere. A zoom about this point would move the map, so an unchanged
    // position shows that the step was dropped and not merely clamped.
    Scroll(1, Vec2(700, 400));
    EXPECT_EQ(map->anchoredPosition(), at);
    for (int i = 0; i < 40; ++i) Scroll(-1, middle);
    EXPECT_FLOAT_EQ(map->localScale().x, 1.0f);
}

TEST_F(MapControllerTest, ZoomKeepsThePointUnderThePointer) {
    Build(Vec2(1600, 1200));
    Vec2 pointer(1100, 600);
    // The map's own coordinates of the point under the pointer. If they are the same after the
    // zoom, the map grew about the pointer and not about its centre.
    Vec3 before = map->InverseTransformPoint(Vec3(pointer.x, pointer.y, 0));
    Scroll(5, pointer);
    Vec3 after = map->InverseTransformPoint(Vec3(pointer.x, pointer.y, 0));
    EXPECT_NEAR(after.x, before.x, 0.1f);
    EXPECT_NEAR(after.y, before.y, 0.1f);
}

TEST_F(MapControllerTest, FocusCentresATargetAndStopsAtTheEdgeNearACorner) {
    Build(Vec2(1600, 1200));
    RectTransform* inner = Rect("Inner", map->transform(), Vec2(40, 40));
    // Within the slack of 400 across and 300 down, so the target can reach the centre of the
    // frame.
    inner->SetAnchoredPosition(Vec2(200, -150));
    controller->FocusOnTarget(inner);
    runner.Step(50);
    EXPECT_NEAR(Centre(*inner).x, Centre(*frame).x, 0.5f);
    EXPECT_NEAR(Centre(*inner).y, Centre(*frame).y, 0.5f);

    RectTransform* corner = Rect("Corner", map->transform(), Vec2(40, 40));
    // Centring this target would need 760 and 560 units, more than the slack allows. The map stops
    // with its edges on the frame's, and at scale 1 the target is left 760 - 400 = 360 units right
    // of the centre.
    corner->SetAnchoredPosition(Vec2(760, 560));
    controller->FocusOnTarget(corner);
    runner.Step(50);
    std::array<Vec3, 4> m = map->GetWorldCorners();
    std::array<Vec3, 4> f = frame->GetWorldCorners();
    EXPECT_NEAR(m[2].x, f[2].x, 0.5f);  // right edges meet
    EXPECT_NEAR(m[2].y, f[2].y, 0.5f);  // top edges meet
    EXPECT_GT(Centre(*corner).x, Centre(*frame).x + 100.0f);
}

TEST_F(MapControllerTest, ASecondFingerStopsTheDragAndThePinchZoomsAboutTheFingers) {
    Build(Vec2(1600, 1200));
    Input::BeginTouch(0, Vec2(900, 500));
    Input::BeginTouch(1, Vec2(1000, 600));
    runner.Step();
    PointerEventData event;
    event.position = Vec2(1200, 700);
    // Two fingers are down, so a drag event must not move the map.
    controller->OnDrag(event);
    EXPECT_EQ(map->anchoredPosition(), Vec2(0, 0));
    // The fingers move apart evenly: their distance triples while their midpoint stays at (950,
    // 550), so this is a zoom with no pan in it.
    Input::MoveTouch(0, Vec2(800, 400));
    Input::MoveTouch(1, Vec2(1100, 700));
    runner.Step();
    EXPECT_GT(map->localScale().x, 1.0f);
    float spread = map->localScale().x;
    runner.Step();  // fingers at rest: no change
    EXPECT_FLOAT_EQ(map->localScale().x, spread);
    Input::EndTouch(0, Vec2(800, 400));
    Input::EndTouch(1, Vec2(1100, 700));
}

TEST(MapSwitcherTest, TheNewViewTakesThePointerAtOnceAndTheOldOneFades) {
    ResetEngineState();
    Canvas* canvas = Canvas::Create("Canvas");
    auto view = [canvas](const char* name) {
        return GameObject::CreateWith<RectTransform>(name, canvas->transform())
            ->AddComponent<CanvasGroup>();
    };
    CanvasGroup* a = view("A");
    CanvasGroup* b = view("B");
    auto* switcher = GameObject::Create("Switcher")->AddComponent<MapSwitcher>();
    switcher->mapCanvasGroups = {a, b};
    HeadlessRunner runner;
    runner.Step();
    EXPECT_FLOAT_EQ(b->alpha, 0.0f);
    EXPECT_FALSE(b->blocksRaycasts);
    switcher->SwitchToMap(a);
    EXPECT_FLOAT_EQ(a->alpha, 1.0f);
    switcher->SwitchToMap(b);
    // Both views take input during the fade: the new one from the first moment, the old one until
    // its fade ends.
    EXPECT_TRUE(b->interactable);
    EXPECT_TRUE(a->interactable);
    runner.Step(30);
    EXPECT_FLOAT_EQ(a->alpha, 0.0f);
    EXPECT_FALSE(a->interactable);
    EXPECT_FLOAT_EQ(b->alpha, 1.0f);
}

}  // namespace

}  // namespace satchel
