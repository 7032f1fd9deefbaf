#pragma once
// The calendar scene between two days: a marker and a camera glide from one day to the next.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"

namespace satchel {

class Camera;
class GameObject;
class Transform;

/// A world position and rotation of a day on the wall calendar.
struct DayPose {
    Vec3 position;
    Quat rotation;
};

/// Places the days of a leap February on a grid of cells (later days on one anchor standing
/// for March), moves the marker and the camera from the day that ended to the new one, holds,
/// and loads the scene the player slept in.
class DayPastSceneController : public Component {
public:
    Ref<Camera> mainCamera;
    /// The marker on a day cell; hidden until placed.
    Ref<GameObject> dayMarker;
    /// The first cell of the grid (index 0).
    Ref<Transform> gridOriginAnchor;
    /// Offsets from one column and one row to the next, in the anchor's frame.
    Vec3 horizontalStep{1, 0, 0};
    Vec3 verticalStep{0, -1, 0};
    std::int32_t daysPerRow = 7;
    /// Column of day 1 in its row.
    std::int32_t day1StartColumn = 0;
    /// Last day placed on the grid.
    std::int32_t finiteFebruaryLastDay = 29;
    /// The pose of every later day.
    Ref<Transform> nextMonthAnchor;
    /// The camera relative to the marker, in the marker's frame.
    Vec3 cameraLocalOffset{0, 1, -5};
    float lookDuration = 0.5f;
    float moveDuration = 2.0f;
    Ease moveEase = Ease::InOutSine;

    /// Where a day sits.
    DayPose GetDayPose(std::int32_t day) const;
    /// Where a day sits on the grid.
    DayPose CalculateProceduralPose(std::int32_t day) const;
    /// The scene's whole animation, ending with the return.
    Routine PlayDayTransition();

    void Start() override;

private:
    DayPose CameraPoseFor(const DayPose& marker) const;
};

}  // namespace satchel
