#include "engine/tween/SequenceTweener.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace satchel {

SequenceTweener::SequenceTweener() {
    ease = EaseCurve::Of(Ease::Linear);
}

void SequenceTweener::Insert(float at, std::shared_ptr<Tweener> tween) {
    if (!tween || tween.get() == this || tween->nested || !tween->active()) {
        Log::Warning("[Tween] A sequence can only take a live tween that is in no other sequence.");
        return;
    }
    if (tween->loops < 0) {
        Log::Warning("[Tween] A tween with endless loops plays once inside a sequence.");
        tween->loops = 1;
    }
    at = std::max(0.0f, at);
    tween->nested = true;
    lastStart_ = at;
    duration = std::max(duration, static_cast<float>(at + tween->FullDuration()));
    auto later = std::upper_bound(parts_.begin(), parts_.end(), at,
                                  [](float time, const Part& part) { return time < part.start; });
    parts_.insert(later, Part{at, std::move(tween)});
}

void SequenceTweener::AppendInterval(float seconds) {
    duration += std::max(0.0f, seconds);
}

void SequenceTweener::InsertCallback(float at, std::function<void()> callback) {
    at = std::max(0.0f, at);
    duration = std::max(duration, at);
    auto later = std::upper_bound(callbacks_.begin(), callbacks_.end(), at,
                                  [](float time, const Callback& c) { return time < c.at; });
    callbacks_.insert(later, Callback{at, std::move(callback)});
}

void SequenceTweener::ForEachChild(const std::function<void(Tweener&)>& visit) {
    for (auto& part : parts_) visit(*part.tween);
}

void SequenceTweener::Apply(float eased, int /*increments*/) {
    double head = static_cast<double>(eased) * duration;
    bool forward = head >= head_;
    MoveParts(head, forward);
    double from = head_;
    head_ = head;
    RunCallbacksBetween(from, head);
}

void SequenceTweener::RestartLoop() {
    // Later parts first, so that where parts share a value the earliest start value wins.
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) part->tween->Goto(-1.0);
    head_ = -1.0;
}

void SequenceTweener::MoveParts(double head, bool forward) {
    // Parts are visited in the direction of travel, so the one nearest the head sets a value
    // that several parts share. Indexes and copies keep this safe when a callback adds parts.
    size_t count = parts_.size();
    for (size_t step = 0; step < count; ++step) {
        Part part = parts_[forward ? step : count - 1 - step];
        part.tween->Goto(head - part.start);
    }
}

void SequenceTweener::RunCallbacksBetween(double from, double to) {
    // Each callback runs once per pass: forward passes include their end, backward their start.
    bool forward = from <= to;
    size_t count = callbacks_.size();
    for (size_t i = 0; i < count; ++i) {
        double at = callbacks_[i].at;
        bool passed = forward ? (at > from && at <= to) : (at >= to && at < from);
        if (!passed || !callbacks_[i].run) continue;
        auto run = callbacks_[i].run;
        run();
    }
}

}  // namespace satchel
