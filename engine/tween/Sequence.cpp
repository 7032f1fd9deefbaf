/*
 * Offers a chainable interface over a shared timeline tweener that does the actual scheduling.
 * Each call forwards to that tweener and returns the same sequence; on an empty handle it does
 * nothing, so chains need no checks.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/SequenceTweener.h"

namespace satchel {

Sequence::Sequence(std::shared_ptr<SequenceTweener> tweener) : Tween(std::move(tweener)) {}

SequenceTweener* Sequence::timeline() const {
    // The cast holds because the constructor accepts only a SequenceTweener.
    return static_cast<SequenceTweener*>(tweener_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (tweener_) timeline()->Append(tween.tweener());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (tweener_) timeline()->Join(tween.tweener());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (tweener_) timeline()->Insert(atSeconds, tween.tweener());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (tweener_) timeline()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback is placed at the duration as it stands now, so the order of calls matters.
    if (tweener_) timeline()->InsertCallback(tweener_->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (tweener_) timeline()->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace satchel
