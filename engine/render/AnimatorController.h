#pragma once
// What an animator plays: the motions its user describes.

#include <vector>

#include "engine/render/AnimatorMotion.h"

namespace satchel {

/// The description an animator plays: its motions, each driven by its own trigger or flag,
/// added together on the object's rest pose. The user of the animator (a weapon, a monster)
/// builds it; the animator knows no motion of its own.
struct AnimatorController {
    /// The motions, in any order.
    std::vector<AnimatorMotion> motions;
};

}  // namespace satchel
