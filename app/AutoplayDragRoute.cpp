#include "app/AutoplayDragRoute.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace satchel {

namespace {

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.0f * by, rect.height + 2.0f * by};
}

// True when the segment passes through the inside of the rectangle (touching is not).
bool Crosses(Vec2 a, Vec2 b, const Rect& rect) {
    const Vec2 d = b - a;
    float enter = 0.0f;
    float leave = 1.0f;
    // Clips the segment to one side of the rectangle: p is the side's pull on the segment,
    // q how far inside the start lies.
    auto clip = [&](float p, float q) {
        if (p == 0.0f) return q > 0.0f;
        const float t = q / p;
        if (p < 0.0f)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter < leave;
    };
    return clip(-d.x, a.x - rect.x) && clip(d.x, rect.x + rect.width - a.x) &&
           clip(-d.y, a.y - rect.y) && clip(d.y, rect.y + rect.height - a.y);
}

bool Clear(Vec2 a, Vec2 b, const std::vector<Rect>& obstacles) {
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const Rect& rect) { return Crosses(a, b, rect); });
}

bool Inside(Vec2 point, const std::vector<Rect>& obstacles) {
    return std::any_of(obstacles.begin(), obstacles.end(),
                       [&](const Rect& rect) { return rect.Contains(point); });
}

// The points a way may turn at: the two ends (first and last) and the corners just outside
// each area.
std::vector<Vec2> Waypoints(Vec2 from, Vec2 to, const std::vector<Rect>& areas,
                            const std::vector<Rect>& obstacles) {
    std::vector<Vec2> points{from};
    for (const Rect& area : areas) {
        const Rect outside = Grown(area, AutoplayDragRoute::kClearance);
        for (Vec2 corner : {outside.min(), outside.max(), Vec2{outside.x, outside.max().y},
                            Vec2{outside.max().x, outside.y}}) {
            if (!Inside(corner, obstacles)) points.push_back(corner);
        }
    }
    points.push_back(to);
    return points;
}

// The reached, unsettled point nearest the start, or the count when there is none.
std::size_t NearestOpen(const std::vector<float>& distance, const std::vector<bool>& settled) {
    std::size_t nearest = distance.size();
    for (std::size_t i = 0; i < distance.size(); ++i) {
        if (settled[i] || distance[i] == std::numeric_limits<float>::infinity()) continue;
        if (nearest == distance.size() || distance[i] < distance[nearest]) nearest = i;
    }
    return nearest;
}

// Dijkstra over the straight, clear legs between the waypoints; the way back from the last.
std::vector<Vec2> Shortest(const std::vector<Vec2>& points, const std::vector<Rect>& obstacles) {
    const std::size_t count = points.size();
    std::vector<float> distance(count, std::numeric_limits<float>::infinity());
    std::vector<std::size_t> previous(count, count);
    std::vector<bool> settled(count, false);
    distance[0] = 0.0f;
    for (std::size_t round = 0; round < count; ++round) {
        const std::size_t next = NearestOpen(distance, settled);
        if (next == count) break;
        settled[next] = true;
        for (std::size_t i = 0; i < count; ++i) {
            if (settled[i] || !Clear(points[next], points[i], obstacles)) continue;
            const float through = distance[next] + Vec2::Distance(points[next], points[i]);
            if (through < distance[i]) {
                distance[i] = through;
                previous[i] = next;
            }
        }
    }
    if (previous[count - 1] == count) return {points.front(), points.back()};
    std::vector<Vec2> way;
    for (std::size_t at = count - 1; at != count; at = previous[at]) way.push_back(points[at]);
    std::reverse(way.begin(), way.end());
    return way;
}

}  // namespace

std::vector<Vec2> AutoplayDragRoute::Around(Vec2 from, Vec2 to, const std::vector<Rect>& areas) {
    // The legs keep half the clearance from an area, so that a leg along the corners of its
    // grown outline passes.
    std::vector<Rect> avoided;
    std::vector<Rect> obstacles;
    for (const Rect& area : areas) {
        const Rect obstacle = Grown(area, kClearance * 0.5f);
        if (obstacle.Contains(from) || obstacle.Contains(to)) continue;
        avoided.push_back(area);
        obstacles.push_back(obstacle);
    }
    if (Clear(from, to, obstacles)) return {from, to};
    return Shortest(Waypoints(from, to, avoided, obstacles), obstacles);
}

Vec2 AutoplayDragRoute::At(const std::vector<Vec2>& way, float share) {
    float length = 0.0f;
    for (std::size_t i = 1; i < way.size(); ++i) length += Vec2::Distance(way[i - 1], way[i]);
    float left = std::clamp(share, 0.0f, 1.0f) * length;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const float leg = Vec2::Distance(way[i - 1], way[i]);
        if (left <= leg && leg > 0.0f) return Vec2::Lerp(way[i - 1], way[i], left / leg);
        left -= leg;
    }
    return way.back();
}

}  // namespace satchel
