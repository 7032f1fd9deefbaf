#pragma once
// A tween of any value with + and * by a float, read and written through a getter and setter.

#include <functional>
#include <utility>

#include "engine/tween/Tweener.h"

namespace satchel {

/// Tweens a value of type T (float, Vec2, Vec3, Color) from what `getter` returns when the
/// tween starts to `end` (or by `end`, when relative), writing it with `setter`.
template <class T>
class ValueTweener : public Tweener {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end) {}

protected:
    void Startup() override {
        start_ = getter_();
        end_ = relative ? start_ + endSetting_ : endSetting_;
    }
    void Apply(float eased, int increments) override {
        // Progress past 1 continues the same change: incremental loops and overshooting curves.
        float progress = static_cast<float>(increments) + eased;
        setter_(start_ * (1.0f - progress) + end_ * progress);
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endSetting_;
    T start_{};
    T end_{};
};

}  // namespace satchel
