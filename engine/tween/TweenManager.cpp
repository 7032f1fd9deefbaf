/*
 * Keeps one list of running tweens and moves each by its clock's frame time in the Tweens phase.
 * KillWhere leaves the entries of killed tweens in the list until a later cleanup, so the searches
 * test active() themselves. Tweens taken over by a sequence are skipped in the list and reached
 * through their sequence.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweener.h"

namespace satchel {

namespace {

using Match = std::function<bool(const Tweener&)>;

// A match on a sequence kills it as one and counts 1, without looking at its parts; the parts are
// searched just when the sequence itself does not match.
int KillMatching(Tweener& tween, const Match& match, bool complete) {
    if (!tween.active()) return 0;
    if (match(tween)) {
        tween.Kill(complete);
        return 1;
    }
    int killed = 0;
    tween.ForEachChild([&](Tweener& part) { killed += KillMatching(part, match, complete); });
    return killed;
}

bool Matches(Tweener& tween, const Match& match) {
    if (!tween.active()) return false;
    if (match(tween)) return true;
    bool found = false;
    tween.ForEachChild([&](Tweener& part) { found = found || Matches(part, match); });
    return found;
}

}  // namespace

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() {
    World::Get().AddPhaseHook(EngineHook::Tweens, [this] { Update(); });
    World::Get().AddResetHandler([this] { Clear(); });
}

void TweenManager::Add(std::shared_ptr<Tweener> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
    updating_ = true;
    // Tweens made earlier in this frame (a step begun in Update) move now, so the frame
    // that read the key shows the step begun. Tweens added by callbacks during the pass
    // are appended after `count` and wait for the next frame.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A plain pointer is enough: callbacks may make the vector move its entries, but Clear
        // erases none while updating_ is set.
        Tweener* tween = tweens_[i].get();
        if (tween->nested || !tween->active()) continue;
        float delta =
            tween->time == TweenTime::Unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        tween->Goto(tween->position() + delta);
    }
    updating_ = false;
    RemoveFinished();
}

void TweenManager::Clear() {
    // Plain Kill runs no callbacks, so the list cannot change under this loop.
    for (auto& tween : tweens_) tween->Kill();
    if (!updating_) tweens_.clear();
}

int TweenManager::KillWhere(const Match& match, bool complete) {
    int killed = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The copy keeps the tween alive when a completion callback adds tweens and the vector
        // grows; the added ones are then tested too.
        std::shared_ptr<Tweener> tween = tweens_[i];
        if (!tween->nested) killed += KillMatching(*tween, match, complete);
    }
    return killed;
}

bool TweenManager::AnyWhere(const Match& match) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tweener>& tween) {
        return !tween->nested && Matches(*tween, match);
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
        return !tween->nested && tween->active();
    }));
}

void TweenManager::RemoveFinished() {
    std::erase_if(tweens_, [](const std::shared_ptr<Tweener>& tween) {
        return tween->nested || !tween->active();
    });
}

}  // namespace satchel
