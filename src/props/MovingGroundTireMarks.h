#pragma once
// A trail drawn behind a wheel that slides backwards with the scrolling ground.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"

namespace satchel {

class GroundScroller;
class LineRenderer;

/// Every frame moves the trail's points back at the ground's speed, drops those older than
/// `maxLifeTime` and adds one under the wheel, so the trail always starts at the wheel.
class MovingGroundTireMarks : public Component {
public:
    /// The line that draws the trail; its own object's when not set.
    Ref<LineRenderer> lineRenderer;
    /// The wheel the trail starts at.
    Ref<Transform> wheelTransform;
    /// The ground whose speed the points move at; without one the trail stands still.
    Ref<GroundScroller> groundScroller;
    /// Height of the road the trail lies on.
    float trackHeight = -10.0f;
    /// How far above the road the trail is drawn, so that it never sinks into it.
    float groundOffset = 0.02f;
    /// Seconds a point stays.
    float maxLifeTime = 2.0f;
    /// The trail, oldest first.
    std::vector<Vec3> points;
    /// When each point was added (game time).
    std::vector<float> pointTimes;

    void Start() override;
    void Update() override;

private:
    void AgePoints();
};

}  // namespace satchel
