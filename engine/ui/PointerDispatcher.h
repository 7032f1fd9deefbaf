#pragma once
// Turns one pointer's frames into UI events: press, release, click, hover, drag and drop.

namespace satchel {

class EventSystem;
class GameObject;
struct PointerEventData;

/// The events of one pointer. Press goes to the nearest press handler (else the nearest
/// click handler takes the press); release goes to the object that took the press, with a
/// click when no drag started and the pointer is still over that object; a drag starts once
/// the pointer is `dragThreshold` units from where the press began, and ends with the
/// release: end of drag to the dragged object, then drop to the object under the pointer.
/// Enter and exit follow the hierarchy: moving between two objects exits the old one and
/// its ancestors up to the one they share, and enters the new ones.
class PointerDispatcher {
public:
    PointerDispatcher(EventSystem& system, float dragThreshold)
        : system_(system), dragThreshold_(dragThreshold) {}

    /// The pointer went down over `data.pointerCurrentRaycast`.
    void Press(PointerEventData& data);
    /// The pointer came up.
    void Release(PointerEventData& data);
    /// The pointer is over `target` (nullptr: over nothing).
    void Hover(PointerEventData& data, GameObject* target);
    /// The pointer may have moved while held: starts or continues a drag.
    void Drag(PointerEventData& data);

private:
    bool ShouldStartDrag(const PointerEventData& data) const;

    EventSystem& system_;
    float dragThreshold_;
};

}  // namespace satchel
