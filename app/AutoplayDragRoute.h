#pragma once
// The way the bot's hand takes with a dragged item: around the areas that would act on it.

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace satchel {

/// Plans a drag as a player's hand makes it: straight where it can, around an area that acts
/// on an item passing over it (a rotate zone turns it), so that the item lands as it left.
class AutoplayDragRoute {
public:
    /// Screen units kept between the pointer and an area it goes around.
    static constexpr float kClearance = 24.0f;

    /// The shortest way from one point to the other that keeps clear of the areas, as its
    /// corner points, the two ends included. An area that holds either end cannot be avoided
    /// and is ignored.
    static std::vector<Vec2> Around(Vec2 from, Vec2 to, const std::vector<Rect>& areas);
    /// The point a share (0 to 1) of the way's length along it (a way of one point or more).
    static Vec2 At(const std::vector<Vec2>& way, float share);
};

}  // namespace satchel
