/*
 * Links watchers into a list headed by their transform, through pointers held in the watchers
 * themselves.
 */
#include "engine/core/TransformWatcher.h"

#include "engine/core/Transform.h"

namespace satchel {

void TransformWatcher::Watch(Transform& transform) {
    if (watched_ == &transform) return;
    StopWatching();
    watched_ = &transform;
    nextWatcher_ = transform.watchers_;
    transform.watchers_ = this;
}

void TransformWatcher::StopWatching() {
    if (!watched_) return;
    // Following the address of each link lets the first watcher be unlinked like the others.
    TransformWatcher** link = &watched_->watchers_;
    while (*link != this) link = &(*link)->nextWatcher_;
    *link = nextWatcher_;
    watched_ = nullptr;
    nextWatcher_ = nullptr;
}

}  // namespace satchel
