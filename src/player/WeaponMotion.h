#pragma once
// The procedural motion of a weapon held in front of the camera.

#include <memory>
#include <string>

namespace satchel {

struct AnimatorController;

/// How a held weapon moves: which animator parameters drive which motion, and how far and
/// how fast. Distances are in the holder's units, angles in degrees. `Controller()` turns it
/// into the description the weapon's animator plays on the pose it had when it started.
struct WeaponMotion {
    /// Trigger: a kick backwards and upwards that settles again.
    std::string fireTrigger = "isFIRE";
    /// Trigger: the lowered reload pose for `reloadSeconds`.
    std::string reloadTrigger = "Reload";
    /// Flag: the lowered reload pose for as long as it is set.
    std::string reloadingFlag = "isReloading";
    /// Flag: a walking bob for as long as it is set.
    std::string movingFlag = "isMoving";

    /// How far a shot pulls the weapon back.
    float recoilDistance = 0.06f;
    /// How far a shot tips the muzzle up.
    float recoilDegrees = 9.0f;
    /// How long a kick lasts, recovery included.
    float recoilSeconds = 0.2f;
    /// How long the reload trigger keeps the weapon lowered.
    float reloadSeconds = 1.5f;
    /// How far the reload pose lowers the weapon.
    float reloadDrop = 0.18f;
    /// How far the reload pose tips the muzzle down.
    float reloadDegrees = 35.0f;
    /// Height of the walking bob.
    float bobHeight = 0.012f;
    /// Sideways sway of the walking bob.
    float bobWidth = 0.01f;
    /// Steps of the walking bob per second.
    float bobCyclesPerSecond = 1.8f;
    /// Time constant of blending into and out of the reload pose and the bob.
    float blendSeconds = 0.12f;

    /// The kick, the lowered pose (by trigger or flag) and the bob as animator motions.
    std::shared_ptr<const AnimatorController> Controller() const;
};

}  // namespace satchel
