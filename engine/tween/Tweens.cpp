/*
 * Builds tweens and hands them to TweenManager. A transform factory checks its pointer, wraps the
 * animated value in a tweener and passes that to Run, which sets the duration and starts it; the
 * returned handle configures it before the next tween pass. NewSequence adds its timeline itself.
 * Kill and IsTweening build a match function and let the manager search, parts of sequences
 * included.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/SequenceTweener.h"
#include "engine/tween/TargetCheck.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"
#include "engine/tween/Vibration.h"
#include "engine/tween/VibrationTweener.h"

namespace satchel {

namespace {

enum class Space { World, Local };

// The manager and the handle share the tweener, so dropping the handle does not stop the tween. A
// negative duration becomes 0, which Tweener::Locate places at the end value.
template <class TTweener>
Tween Run(std::shared_ptr<TTweener> tweener, float duration) {
    tweener->duration = std::max(0.0f, duration);
    TweenManager::Get().Add(tweener);
    return Tween(std::move(tweener));
}

bool Missing(const Transform* transform, const char* factory) {
    return TargetCheck::Missing(transform, factory, "transform");
}

Vec3 ReadPosition(const Transform* t, Space space) {
    return space == Space::World ? t->position() : t->localPosition();
}

void WritePosition(Transform* t, Space space, Vec3 p) {
    if (space == Space::World) {
        t->SetPosition(p);
    } else {
        t->SetLocalPosition(p);
    }
}

// The closures keep a bare transform pointer, so SetTarget is needed: Tweener::Goto checks the
// target at the start of each step and ends the tween once the object is destroyed, before the
// closures are used.
Tween MoveTo(Transform* t, Space space, Vec3 to, float duration) {
    auto get = [t, space] { return ReadPosition(t, space); };
    auto set = [t, space](Vec3 p) { WritePosition(t, space, p); };
    auto tweener = std::make_shared<ValueTweener<Vec3>>(get, set, to);
    tweener->SetTarget(t);
    return Run(std::move(tweener), duration);
}

Tween MoveAxis(Transform* t, Space space, int axis, float to, float duration) {
    auto get = [t, space, axis] { return ReadPosition(t, space)[axis]; };
    auto set = [t, space, axis](float value) {
        // Reads the position again on every write, so only this axis changes and tweens on other
        // axes can run alongside. With (1, 2, 3), axis 1 and value 5 it writes (1, 5, 3).
        Vec3 p = ReadPosition(t, space);
        p[axis] = value;
        WritePosition(t, space, p);
    };
    auto tweener = std::make_shared<ValueTweener<float>>(get, set, to);
    tweener->SetTarget(t);
    return Run(std::move(tweener), duration);
}

// Takes a function that builds the path, not the path itself. That function can run after the
// factory has returned, so the callers capture their arguments by value.
Tween Vibrate(Transform* t, VibrationTweener::Channel channel, float duration,
              std::function<std::vector<Vec3>()> makePath) {
    return Run(std::make_shared<VibrationTweener>(t, channel, std::move(makePath)), duration);
}

// No target is set here, so Tweens::Kill(object) cannot find the tween until the caller uses
// SetTarget. Without that, whatever the getter and setter refer to must outlive the tween.
template <class T>
Tween ValueTo(std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
    return Run(std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), to),
               duration);
}

}  // namespace

Tween Tweens::Move(Transform* transform, Vec3 to, float duration) {
    // An empty handle ignores the setters chained onto it, so the caller needs no check of its
    // own.
    if (Missing(transform, "Move")) return {};
    return MoveTo(transform, Space::World, to, duration);
}

Tween Tweens::MoveX(Transform* transform, float to, float duration) {
    if (Missing(transform, "MoveX")) return {};
    return MoveAxis(transform, Space::World, 0, to, duration);
}

Tween Tweens::MoveY(Transform* transform, float to, float duration) {
    if (Missing(transform, "MoveY")) return {};
    return MoveAxis(transform, Space::World, 1, to, duration);
}

Tween Tweens::MoveZ(Transform* transform, float to, float duration) {
    if (Missing(transform, "MoveZ")) return {};
    return MoveAxis(transform, Space::World, 2, to, duration);
}

Tween Tweens::LocalMove(Transform* transform, Vec3 to, float duration) {
    if (Missing(transform, "LocalMove")) return {};
    return MoveTo(transform, Space::Local, to, duration);
}

Tween Tweens::LocalMoveX(Transform* transform, float to, float duration) {
    if (Missing(transform, "LocalMoveX")) return {};
    return MoveAxis(transform, Space::Local, 0, to, duration);
}

Tween Tweens::LocalMoveY(Transform* transform, float to, float duration) {
    if (Missing(transform, "LocalMoveY")) return {};
    return MoveAxis(transform, Space::Local, 1, to, duration);
}

Tween Tweens::LocalMoveZ(Transform* transform, float to, float duration) {
    if (Missing(transform, "LocalMoveZ")) return {};
    return MoveAxis(transform, Space::Local, 2, to, duration);
}

Tween Tweens::Rotate(Transform* transform, Vec3 toEuler, float duration, RotateMode mode) {
    if (Missing(transform, "Rotate")) return {};
    return Run(
        std::make_shared<RotationTweener>(transform, RotationTweener::Space::World, toEuler, mode),
        duration);
}

// Takes no RotateMode: a quaternion states an orientation and cannot say how many whole turns lead
// to it.
Tween Tweens::Rotate(Transform* transform, Quat to, float duration) {
    if (Missing(transform, "Rotate")) return {};
    return Run(std::make_shared<RotationTweener>(transform, RotationTweener::Space::World, to),
               duration);
}

Tween Tweens::LocalRotate(Transform* transform, Vec3 toEuler, float duration, RotateMode mode) {
    if (Missing(transform, "LocalRotate")) return {};
    return Run(
        std::make_shared<RotationTweener>(transform, RotationTweener::Space::Local, toEuler, mode),
        duration);
}

Tween Tweens::LocalRotate(Transform* transform, Quat to, float duration) {
    if (Missing(transform, "LocalRotate")) return {};
    return Run(std::make_shared<RotationTweener>(transform, RotationTweener::Space::Local, to),
               duration);
}

Tween Tweens::Scale(Transform* transform, Vec3 to, float duration) {
    if (Missing(transform, "Scale")) return {};
    auto tweener = std::make_shared<ValueTweener<Vec3>>(
        [transform] { return transform->localScale(); },
        [transform](Vec3 s) { transform->SetLocalScale(s); }, to);
    tweener->SetTarget(transform);
    return Run(std::move(tweener), duration);
}

Tween Tweens::Scale(Transform* transform, float to, float duration) {
    // The Vec3 overload does the null check, so a missing transform is logged once.
    return Scale(transform, Vec3(to, to, to), duration);
}

Tween Tweens::ShakePosition(Transform* transform, float duration, Vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    if (Missing(transform, "ShakePosition")) return {};
    return Vibrate(transform, VibrationTweener::Channel::LocalPosition, duration, [=] {
        return Vibration::Shake(duration, strength, vibrato, randomness, fadeOut);
    });
}

Tween Tweens::ShakePosition(Transform* transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    return ShakePosition(transform, duration, Vec3(strength, strength, strength), vibrato,
                         randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform* transform, float duration, Vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    if (Missing(transform, "ShakeRotation")) return {};
    return Vibrate(transform, VibrationTweener::Channel::LocalRotation, duration, [=] {
        return Vibration::Shake(duration, strength, vibrato, randomness, fadeOut);
    });
}

Tween Tweens::ShakeRotation(Transform* transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    return ShakeRotation(transform, duration, Vec3(strength, strength, strength), vibrato,
                         randomness, fadeOut);
}

Tween Tweens::PunchRotation(Transform* transform, Vec3 punch, float duration, int vibrato,
                            float elasticity) {
    if (Missing(transform, "PunchRotation")) return {};
    return Vibrate(transform, VibrationTweener::Channel::LocalRotation, duration,
                   [=] { return Vibration::Punch(duration, punch, vibrato, elasticity); });
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration) {
    return ValueTo(std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                 float duration) {
    return ValueTo(std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to,
                 float duration) {
    return ValueTo(std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration) {
    return ValueTo(std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // The type is named because it cannot be deduced from a lambda. The getter returns the
    // captured number, so the start does not depend on outside state.
    return ValueTo<float>([from] { return from; }, std::move(onValue), to, duration);
}

// Turns a float tween into whole counts and calls show only when the count changes. With 10
// characters, progress 3.2 and 3.9 both give 3 and one call; 10.4, from an easing that overshoots,
// is held at 10. The number of characters must not be negative, as std::clamp needs ordered
// bounds.
Tween Tweens::Reveal(int characters, float duration, std::function<void(int)> show) {
    // Starts at -1 so that a first count of 0 is reported too. It is shared because std::function
    // may copy the closure, and all copies must compare with the same last count.
    auto shown = std::make_shared<int>(-1);
    auto showCount = [characters, shown, show = std::move(show)](float progress) {
        int count = std::clamp(static_cast<int>(std::floor(progress)), 0, characters);
        if (count == *shown) return;
        *shown = count;
        if (show) show(count);
    };
    return Value(0.0f, static_cast<float>(characters), duration, std::move(showCount));
}

// The wait is the tween's duration, not its delay, and the callback is its onComplete, so killing
// it without completing skips the call. Zero or negative seconds still wait for a tween pass. On
// the default clock a time scale of 0 holds it back.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, std::string id) {
    auto call = std::make_shared<Tweener>();
    call->onComplete = std::move(callback);
    call->id = std::move(id);
    return Run(std::move(call), seconds);
}

// Does not go through Run because the timeline's duration grows as parts are added. Left empty it
// has duration 0, completes in its first pass and is dropped from the manager, so parts must be
// added before that.
Sequence Tweens::NewSequence() {
    auto timeline = std::make_shared<SequenceTweener>();
    TweenManager::Get().Add(timeline);
    return Sequence(std::move(timeline));
}

int Tweens::Kill(const Object* target, bool complete) {
    // target() is null for tweens without a target or with a destroyed one, so a null here would
    // match those.
    if (!target) return 0;
    return TweenManager::Get().KillWhere(
        [target](const Tweener& t) { return t.target() == target; }, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
    // Tweens have an empty id by default, so an empty name would match the unnamed ones.
    if (id.empty()) return 0;
    return TweenManager::Get().KillWhere([id](const Tweener& t) { return t.id == id; }, complete);
}

// A sequence counts as one, since the match accepts it before its parts are looked at.
int Tweens::KillAll(bool complete) {
    return TweenManager::Get().KillWhere([](const Tweener&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) {
    if (!target) return false;
    return TweenManager::Get().AnyWhere(
        [target](const Tweener& t) { return t.target() == target; });
}

bool Tweens::IsTweening(std::string_view id) {
    if (id.empty()) return false;
    return TweenManager::Get().AnyWhere([id](const Tweener& t) { return t.id == id; });
}

int Tweens::ActiveCount() {
    return TweenManager::Get().ActiveCount();
}

}  // namespace satchel
