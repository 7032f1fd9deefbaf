/*
 * Moves the content by changing its anchored position, after comparing its bounds with the view's
 * in the view's local space. Drag and wheel handlers move it at once, while LateUpdate either
 * measures the speed of a running drag or lets Glide spend that speed after the release.
 * OffsetToBounds is the shared rule for the ends: it tells how far a planned move must be
 * corrected, and each caller applies that firmly or softly. The content has to be a child of the
 * viewport, so that distances in the view's space can be added to its anchored position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace satchel {

namespace {

// Below this speed (units per second) gliding and springing stop.
constexpr float kRestingSpeed = 1.0f;

// How far content must move along one axis to lie within its ends: content larger than the
// view may not leave a gap at either end; smaller content sits where its pivot says.
float AxisOffset(float viewMin, float viewMax, float contentMin, float contentMax, float pivot) {
    float viewSize = viewMax - viewMin;
    float contentSize = contentMax - contentMin;
    // Tested first, since content that fits would otherwise count as leaving a gap. In a view
    // 0..100, content 40 long with pivot 1 is moved to start at 60.
    if (contentSize <= viewSize) return viewMin + (viewSize - contentSize) * pivot - contentMin;
    // In a view 0..100, content at 20..320 has to move by -20, and content at -250..50 by 50.
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0.0f;
}

// How far content pulled `overshoot` past an end shows past it: less and less the further it
// is pulled, never more than the view's size.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // A pull of 100 in a view of 100 gives 1 - 1 / 1.55, so about 35 units show.
    float pulled = 1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f);
    return pulled * viewSize * (overshoot < 0.0f ? -1.0f : 1.0f);
}

// One step of a critically damped spring pulling `offset` (the distance to the rest point)
// to zero; `seconds` is about how long it takes.
void SpringStep(float& offset, float& speed, float seconds, float deltaTime) {
    // The lower limit keeps an elasticity of zero from dividing by zero.
    float omega = 2.0f / std::max(seconds, 1e-4f);
    float decay = std::exp(-omega * deltaTime);
    // This is the exact solution for the time step, so long frames do not make the spring
    // overshoot wildly. `push` is taken from the old offset and speed, which both lines below
    // need.
    float push = (speed + omega * offset) * deltaTime;
    offset = (offset + push) * decay;
    speed = (speed - omega * push) * decay;
}

Rect Union(Rect a, Vec2 point) {
    float left = std::min(a.x, point.x), bottom = std::min(a.y, point.y);
    float right = std::max(a.max().x, point.x), top = std::max(a.max().y, point.y);
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    return view ? view->rect() : Rect{};
}

// Going through world corners takes the rectangle's scale and rotation into account; the result is
// the upright box around it. Callers make sure first that ViewRect() is not null.
Rect ScrollRect::BoundsInView(const RectTransform& rect) const {
    const RectTransform* view = ViewRect();
    auto corners = rect.GetWorldCorners();
    Vec3 first = view->InverseTransformPoint(corners[0]);
    Rect bounds{first.x, first.y, 0.0f, 0.0f};
    for (const Vec3& corner : corners) {
        Vec3 local = view->InverseTransformPoint(corner);
        bounds = Union(bounds, {local.x, local.y});
    }
    return bounds;
}

// Answers for the content as if it had already moved by `delta`, without moving it. Locked axes
// get no correction.
Vec2 ScrollRect::OffsetToBounds(Vec2 delta) const {
    if (!content || !ViewRect() || movementType == MovementType::Unrestricted) return {};
    Rect view = ViewBounds();
    Rect moved = BoundsInView(*content);
    moved.x += delta.x;
    moved.y += delta.y;
    Vec2 pivot = content->pivot();
    Vec2 offset{AxisOffset(view.x, view.max().x, moved.x, moved.max().x, pivot.x),
                AxisOffset(view.y, view.max().y, moved.y, moved.max().y, pivot.y)};
    if (!horizontal) offset.x = 0.0f;
    if (!vertical) offset.y = 0.0f;
    return offset;
}

Vec2 ScrollRect::LocalPointer(Vec2 screenPoint) const {
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), screenPoint);
    // During a drag the fallback makes the pointer's movement zero, so a view seen edge on gives
    // no wild jump.
    return local.value_or(pointerStart_);
}

Vec2 ScrollRect::contentPosition() const {
    return content->anchoredPosition();
}

// The content's position is written only here, which is what holds a locked axis still for drag,
// wheel, gliding and the public setters alike.
void ScrollRect::SetContentPosition(Vec2 position) {
    Vec2 now = contentPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) content->SetAnchoredPosition(position);
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content || !ViewRect()) return {};
    Rect view = ViewBounds();
    Rect bounds = BoundsInView(*content);
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize,
                   float pivot) {
        float excess = contentSize - viewSize;
        // For a view 0..100 and content -50..250 the excess is 200 and the position 50 / 200 =
        // 0.25. Content that fits has no range to divide by and reports its pivot.
        return excess > 0.0f ? (viewMin - contentMin) / excess : pivot;
    };
    return {axis(view.x, view.width, bounds.x, bounds.width, content->pivot().x),
            axis(view.y, view.height, bounds.y, bounds.height, content->pivot().y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content || !ViewRect()) return;
    Rect view = ViewBounds();
    Rect bounds = BoundsInView(*content);
    auto shift = [](float viewMin, float viewSize, float contentMin, float contentSize, float at) {
        float excess = contentSize - viewSize;
        // The inverse of normalizedPosition: 0.25 with an excess of 200 puts the content's start
        // 50 before the view's.
        return excess > 0.0f ? viewMin - at * excess - contentMin : 0.0f;
    };
    Vec2 delta{shift(view.x, view.width, bounds.x, bounds.width, position.x),
               shift(view.y, view.height, bounds.y, bounds.height, position.y)};
    SetContentPosition(contentPosition() + delta);
    StopMovement();
}

void ScrollRect::ScrollTo(const RectTransform& child) {
    if (!content || !ViewRect()) return;
    Rect view = ViewBounds();
    Rect target = BoundsInView(child);
    // A child larger than the view shows its start: its left or its top.
    auto axis = [](float viewMin, float viewMax, float childMin, float childMax, bool fromTop) {
        if (childMax - childMin > viewMax - viewMin)
            return fromTop ? viewMax - childMax : viewMin - childMin;
        // A child already in view gives zero on that axis; one at 130..170 in a view 0..100 gives
        // -70.
        if (childMin < viewMin) return viewMin - childMin;
        if (childMax > viewMax) return viewMax - childMax;
        return 0.0f;
    };
    Vec2 delta{axis(view.x, view.max().x, target.x, target.max().x, false),
               axis(view.y, view.max().y, target.y, target.max().y, true)};
    // Corrects the move before it is made, so a child near an end does not drag the content past
    // it.
    delta += OffsetToBounds(delta);
    SetContentPosition(contentPosition() + delta);
    StopMovement();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left || !content || !ViewRect()) return;
    // Measured from where the press began, so movement made before the drag was recognised counts
    // as well.
    pointerStart_ = LocalPointer(eventData.pressPosition);
    contentStart_ = contentPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content) return;
    // Worked out from the start of the drag rather than added up frame by frame, so corrections at
    // the ends do not pile up and the content meets the pointer again on the way back.
    Vec2 position = contentStart_ + (LocalPointer(eventData.position) - pointerStart_);
    // OffsetToBounds expects a move from the content's present place, not a position.
    Vec2 offset = OffsetToBounds(position - contentPosition());
    if (movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        // First back to the end, then out again by the softened amount: pulled 100 past in a view
        // of 100, the content shows about 35 past.
        position += offset;
        position.x -= RubberBand(offset.x, view.width);
        position.y -= RubberBand(offset.y, view.height);
    } else {
        position += offset;
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // The measured speed is kept, and Glide takes it up from the next LateUpdate.
    if (eventData.button == MouseButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content || !ViewRect()) return;
    Vec2 wheel = eventData.scrollDelta;
    // A one-axis view takes the wheel on whichever axis turned more.
    if (vertical && !horizontal && std::abs(wheel.x) > std::abs(wheel.y)) wheel = {0, wheel.x};
    // The sign flips so that turning the wheel up leads to the left: a wheel of (0, 1) becomes
    // (-1, 0), and at a sensitivity of 80 the content moves 80 to the right.
    if (horizontal && !vertical && std::abs(wheel.y) > std::abs(wheel.x)) wheel = {-wheel.y, 0};
    // Turning the wheel up (or right) shows what lies above (or to the right).
    Vec2 delta{-wheel.x * scrollSensitivity, -wheel.y * scrollSensitivity};
    // Elastic content stops at its ends here too; only a drag or gliding carries it past.
    delta += OffsetToBounds(delta);
    SetContentPosition(contentPosition() + delta);
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!content || !ViewRect()) return;
    float deltaTime = Time::unscaledDeltaTime;
    // A frame without time would divide by zero in the speed measurement.
    if (deltaTime <= 0.0f) return;
    if (dragging_) {
        if (inertia) {
            Vec2 measured = (contentPosition() - previousPosition_) / deltaTime;
            // Blends towards the new measurement so that one jerky frame does not decide the
            // glide: at 0.02 seconds it weighs 0.2.
            velocity_ = Vec2::Lerp(velocity_, measured, deltaTime * 10.0f);
        }
    } else {
        Glide(deltaTime);
    }
    // Recorded outside drags as well, so the first measurement of a drag does not include earlier
    // movement.
    previousPosition_ = contentPosition();
}

void ScrollRect::Glide(float deltaTime) {
    Vec2 offset = OffsetToBounds(Vec2::zero());
    if (offset == Vec2::zero() && velocity_ == Vec2::zero()) return;
    Vec2 position = contentPosition();
    float* positions[] = {&position.x, &position.y};
    float* speeds[] = {&velocity_.x, &velocity_.y};
    const float offsets[] = {offset.x, offset.y};
    for (int axis = 0; axis < 2; ++axis) {
        // References into `position` and velocity_, so one loop body serves both axes and updates
        // them in place.
        float& at = *positions[axis];
        float& speed = *speeds[axis];
        if (movementType == MovementType::Elastic && offsets[axis] != 0.0f) {
            // Spring towards the end the content was pulled past.
            float away = -offsets[axis];
            SpringStep(away, speed, elasticity, deltaTime);
            // The spring only approaches zero, so a small remainder is snapped to the end to let
            // the motion finish.
            if (std::abs(away) < 0.01f) {
                away = 0.0f;
                speed = 0.0f;
            }
            // Adding the offset reaches the end, and `away` is what remains past it: with offset
            // 20 and -12 left after the step, the content moves 8.
            at += offsets[axis] + away;
        } else if (inertia) {
            // The power makes the slowdown independent of the frame rate: two half-second steps
            // keep as much as one full second.
            speed *= std::pow(decelerationRate, deltaTime);
            if (std::abs(speed) < kRestingSpeed) speed = 0.0f;
            at += speed * deltaTime;
        } else {
            speed = 0.0f;
        }
    }
    if (movementType == MovementType::Clamped) {
        // The new position has not been applied yet, so it is checked as a move from the current
        // one. An axis stopped at its end also loses its speed, or it would keep pushing against
        // it.
        Vec2 beyond = OffsetToBounds(position - contentPosition());
        position += beyond;
        if (beyond.x != 0.0f) velocity_.x = 0.0f;
        if (beyond.y != 0.0f) velocity_.y = 0.0f;
    }
    SetContentPosition(position);
}

}  // namespace satchel
