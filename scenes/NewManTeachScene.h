#pragma once
// The tutorial: a short hand-made map that teaches a run's actions one by one.

namespace satchel {

/// Builds "NewManTeach": a corridor with a door, a chest, a practice dummy and the way out,
/// and the instructor's banner over it.
void BuildNewManTeachScene();

}  // namespace satchel
