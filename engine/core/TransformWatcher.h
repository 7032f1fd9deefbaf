#pragma once
// Something told whenever a transform it watches moves in the world, so that it keeps a list
// of what moved instead of looking at everything it follows.

namespace satchel {

class Transform;

/// Told by a watched transform after each change that moved it in the world: its own pose or
/// parent, or an ancestor's. A watcher follows one transform at a time; either side going
/// away ends the watch.
class TransformWatcher {
public:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;

    /// The watched transform moved (called from inside the change: only take note).
    virtual void OnTransformMoved() = 0;

    /// Starts watching this transform (ending any earlier watch).
    void Watch(Transform& transform);
    /// Ends the watch, if any.
    void StopWatching();
    /// The transform watched, or nullptr.
    Transform* watched() const { return watched_; }

protected:
    ~TransformWatcher() { StopWatching(); }

private:
    friend class Transform;
    Transform* watched_ = nullptr;
    TransformWatcher* nextWatcher_ = nullptr;  // the next watcher of the same transform
};

}  // namespace satchel
