#pragma once
// Making tweens: transforms, any value, shakes, punches, sequences and delayed calls.

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace satchel {

class Object;
class Transform;

/// Starts tweens and finds them again. A transform tween's target is the transform, so
/// Tweens::Kill(transform) stops it and it dies with its object. Every tween eases out-quad
/// unless told otherwise; shakes and punches run linearly through their jolts. A factory
/// given a missing transform logs an error and returns an empty handle.
class Tweens {
public:
    /// Moves to a world position.
    static Tween Move(Transform* transform, Vec3 to, float duration);
    /// Moves one world coordinate, leaving the others alone.
    static Tween MoveX(Transform* transform, float to, float duration);
    static Tween MoveY(Transform* transform, float to, float duration);
    static Tween MoveZ(Transform* transform, float to, float duration);
    /// Moves to a position in the parent's space.
    static Tween LocalMove(Transform* transform, Vec3 to, float duration);
    /// Moves one local coordinate, leaving the others alone.
    static Tween LocalMoveX(Transform* transform, float to, float duration);
    static Tween LocalMoveY(Transform* transform, float to, float duration);
    static Tween LocalMoveZ(Transform* transform, float to, float duration);
    /// Turns to world Euler angles in degrees.
    static Tween Rotate(Transform* transform, Vec3 toEuler, float duration,
                        RotateMode mode = RotateMode::Fast);
    /// Turns to a world rotation, the shortest way.
    static Tween Rotate(Transform* transform, Quat to, float duration);
    /// Turns to local Euler angles in degrees.
    static Tween LocalRotate(Transform* transform, Vec3 toEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    /// Turns to a local rotation, the shortest way.
    static Tween LocalRotate(Transform* transform, Quat to, float duration);
    /// Scales to a local scale.
    static Tween Scale(Transform* transform, Vec3 to, float duration);
    /// Scales uniformly to a local scale.
    static Tween Scale(Transform* transform, float to, float duration);

    /// Shakes the local position by up to `strength` on each axis, about `vibrato` jolts a
    /// second, each turned up to `randomness` degrees from straight back; ends where it began.
    static Tween ShakePosition(Transform* transform, float duration, Vec3 strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    /// The same with one strength for every axis.
    static Tween ShakePosition(Transform* transform, float duration, float strength = 1.0f,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    /// Shakes the local rotation by up to `strength` degrees about each axis.
    static Tween ShakeRotation(Transform* transform, float duration, Vec3 strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    /// The same with one strength for every axis.
    static Tween ShakeRotation(Transform* transform, float duration, float strength = 90.0f,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    /// Turns the local rotation by `punch` Euler degrees and springs back to the start,
    /// about `vibrato` swings a second; `elasticity` (0..1) is how far it swings past.
    static Tween PunchRotation(Transform* transform, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);

    /// Tweens any value through a getter and a setter; SetTarget ties it to an object.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration);
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                    float duration);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                    float duration);
    /// Runs a number from `from` to `to`, handing each value to `onValue`.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

    /// A typewriter: shows 0 up to `characters` characters over `duration`, calling `show`
    /// with the count each time it changes (the full count at the end, also on Complete).
    /// Pair it with RichText::VisiblePrefix to reveal rich text without breaking its tags.
    static Tween Reveal(int characters, float duration, std::function<void(int)> show);

    /// Calls `callback` after `seconds` of game time; the id, when given, can kill it.
    static Tween DelayedCall(float seconds, std::function<void()> callback, std::string id = {});
    /// An empty sequence to append tweens to.
    static Sequence NewSequence();

    /// Kills the tweens of a target (also inside sequences); returns how many.
    static int Kill(const Object* target, bool complete = false);
    /// Kills the tweens with an id (also inside sequences); returns how many.
    static int Kill(std::string_view id, bool complete = false);
    /// Kills every tween.
    static int KillAll(bool complete = false);
    /// True while a tween of the target runs (or waits in its delay).
    static bool IsTweening(const Object* target);
    /// True while a tween with the id runs (or waits in its delay).
    static bool IsTweening(std::string_view id);
    /// Running tweens, a sequence counting as one.
    static int ActiveCount();
};

}  // namespace satchel
