/*
 * Keeps a trail as two parallel vectors, positions and birth times, which must grow and shrink
 * together. Each frame ages the old points, adds a new one and hands the whole list to the line.
 */
#include "src/props/MovingGroundTireMarks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "src/props/GroundScroller.h"

namespace satchel {

void MovingGroundTireMarks::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
    if (!lineRenderer) return;
    lineRenderer->useWorldSpace = true;
    lineRenderer->SetPositionCount(0);
}

void MovingGroundTireMarks::AgePoints() {
    float slide = groundScroller->scrollSpeed * Time::deltaTime;
    // Runs from the back, so erasing a point doesn't shift those still to be visited.
    for (size_t i = points.size(); i-- > 0;) {
        points[i].z -= slide;
        if (Time::time - pointTimes[i] > maxLifeTime) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            pointTimes.erase(pointTimes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void MovingGroundTireMarks::Update() {
    if (!groundScroller) return;
    // Ageing comes first, so the new point isn't slid in the frame it is added.
    AgePoints();
    if (wheelTransform) {
        Vec3 wheel = wheelTransform->position();
        points.push_back({wheel.x, trackHeight + groundOffset, wheel.z});
        pointTimes.push_back(Time::time);
    }
    if (lineRenderer) lineRenderer->SetPositions(points);
}

}  // namespace satchel
