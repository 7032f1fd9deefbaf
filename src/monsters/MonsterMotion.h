#pragma once
// The procedural motion of a monster's model: its gait, its lunge, its flinch and its nod.

#include <memory>

namespace satchel {

struct AnimatorController;

/// How one kind of monster moves its model, played by the model's animator on the
/// parameters MonsterLook sets. Distances are in the monster's units, angles in degrees.
struct MonsterMotion {
    /// Height of the bob of each step.
    float bobHeight = 0.05f;
    /// Side-to-side roll of the gait.
    float swayDegrees = 5.0f;
    /// Steps per second of the gait.
    float stepsPerSecond = 2.5f;
    /// How far a shot knocks the model back.
    float flinchDistance = 0.12f;
    /// How far a shot tips the model back.
    float flinchDegrees = 14.0f;
    /// How far an attack throws the model forward.
    float lungeDistance = 0.3f;
    /// How far an attack tips the model forward.
    float lungeDegrees = 18.0f;
    /// How far the model nods while talking.
    float nodDegrees = 8.0f;
    /// Time constant of blending the gait and the nod in and out.
    float blendSeconds = 0.1f;

    /// The gait, flinch, lunge and nod as animator motions.
    std::shared_ptr<const AnimatorController> Controller() const;
};

}  // namespace satchel
