#pragma once
// Runs every live tween once per frame, after routines.

#include <functional>
#include <memory>
#include <vector>

namespace satchel {

class Tweener;

/// Owns the running tweens and advances them in the world's Tweens phase, each on its own
/// clock. A tween first moves in the first pass after it was made: one made in Update moves
/// in that frame's pass, one made by a callback of the pass or after it in the next frame's.
/// A world reset kills every tween.
class TweenManager {
public:
    /// The one manager; hooks itself into the world the first time it is asked for.
    static TweenManager& Get();

    /// Starts running a new tween.
    void Add(std::shared_ptr<Tweener> tween);
    /// Advances every tween by the frame's time and drops the finished ones.
    void Update();
    /// Kills every tween without completing it.
    void Clear();

    /// Kills each live tween, or part of a sequence, that `match` accepts; returns how many.
    int KillWhere(const std::function<bool(const Tweener&)>& match, bool complete);
    /// True when a live tween, or a live part of one, matches.
    bool AnyWhere(const std::function<bool(const Tweener&)>& match) const;
    /// Live tweens, not counting parts of sequences.
    int ActiveCount() const;

private:
    TweenManager();
    void RemoveFinished();

    std::vector<std::shared_ptr<Tweener>> tweens_;
    bool updating_ = false;
};

}  // namespace satchel
