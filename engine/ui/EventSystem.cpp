/*
 * Turns each frame's mouse or touch input into UI events and keeps the selection. The constructor
 * hooks Process into the pointer phase, so nothing is routed until Get has been called once.
 * Process collects the drawn graphics, then the mouse or touch path raycasts them, updates the
 * pointer's entry through Track and hands that entry to a PointerDispatcher. Entries in
 * `pointers_` last between frames, which is how a later release or drag finds what the earlier
 * press left there.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Selectable.h"

namespace satchel {

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

EventSystem::EventSystem() {
    World::Get().AddPhaseHook(EngineHook::PointerEvents, [this] { Process(); });
    // A world reset also restores the drag threshold, so a value set before it does not carry
    // over.
    World::Get().AddResetHandler([this] {
        pointers_.clear();
        selected_.Reset();
        dragThreshold = 10.0f;
    });
}

void EventSystem::Process() {
    // One list serves every pointer of the frame, so all of them are hit against the same layout.
    std::vector<DrawnGraphic> drawn = CanvasDrawList::Collect();
    if (Input::touchCount() > 0) {
        // Mouse entries have negative ids; dropping them while fingers are down leaves only
        // touches to answer pointer queries.
        std::erase_if(pointers_, [](const auto& entry) { return entry.first < 0; });
        ProcessTouches(drawn);
    } else if (Input::mousePresent()) {
        ProcessMouse(drawn);
    }
}

PointerEventData& EventSystem::Track(int pointerId, Vec2 position, RaycastResult hit) {
    PointerEventData& data = pointers_[pointerId];
    data.pointerId = pointerId;
    // The delta must be taken before the stored position is overwritten, or it would be zero.
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = std::move(hit);
    return data;
}

void EventSystem::ProcessMouse(const std::vector<DrawnGraphic>& drawn) {
    PointerDispatcher dispatcher(*this, dragThreshold);
    Vec2 position = Input::mousePosition();
    // All buttons share one position, so one raycast does for the three.
    RaycastResult hit = GraphicRaycaster::Raycast(drawn, position);
    for (int b = 0; b < kMouseButtonCount; ++b) {
        auto button = static_cast<MouseButton>(b);
        PointerEventData& data = Track(kMousePointerId - b, position, hit);
        data.button = button;
        // Only the left button's entry carries the scroll, so a turn of the wheel is sent once,
        // not once per button.
        data.scrollDelta = button == MouseButton::Left ? Input::mouseScrollDelta() : Vec2::zero();
        if (Input::GetMouseButtonDown(button)) dispatcher.Press(data);
        if (Input::GetMouseButtonUp(button)) dispatcher.Release(data);
        // Hovering follows the left button's entry alone; otherwise each button would enter and
        // exit the same objects.
        if (button == MouseButton::Left) dispatcher.Hover(data, hit.gameObject.get());
        dispatcher.Drag(data);
    }
    PointerEventData& primary = pointers_[kMousePointerId];
    if (primary.scrollDelta != Vec2::zero())
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit.gameObject.get(), primary,
                                                        &IScrollHandler::OnScroll);
}

void EventSystem::ProcessTouches(const std::vector<DrawnGraphic>& drawn) {
    PointerDispatcher dispatcher(*this, dragThreshold);
    for (const Touch& touch : Input::touches()) {
        RaycastResult hit = GraphicRaycaster::Raycast(drawn, touch.position);
        // Finger ids can be reused, so a new touch starts from a fresh entry.
        if (touch.phase == TouchPhase::Began) pointers_.erase(touch.fingerId);
        PointerEventData& data = Track(touch.fingerId, touch.position, hit);
        data.button = MouseButton::Left;
        data.scrollDelta = Vec2::zero();
        GameObject* over = hit.gameObject.get();
        if (touch.phase == TouchPhase::Began) {
            // A finger has no hover before it lands, so the enter comes ahead of the press.
            dispatcher.Hover(data, over);
            dispatcher.Press(data);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            dispatcher.Release(data);
            // A lifted finger is over nothing: hovering null after the release lets the objects
            // under it be exited before the entry goes.
            dispatcher.Hover(data, nullptr);
            pointers_.erase(touch.fingerId);
            continue;
        }
        dispatcher.Hover(data, over);
        dispatcher.Drag(data);
    }
}

bool EventSystem::IsPointerOverGameObject() const {
    for (const auto& [id, data] : pointers_) {
        if (data.pointerCurrentRaycast.gameObject) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = pointer(pointerId);
    return data && data->pointerCurrentRaycast.gameObject;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    // Looks up with find, since indexing would create an entry for an unknown id. The returned
    // pointer lasts only until that entry is erased, as when its touch ends.
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
    // Collects afresh rather than reusing the frame's list, so each call costs a full canvas walk.
    return GraphicRaycaster::RaycastAll(CanvasDrawList::Collect(), screenPoint);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* previous = selected_.get();
    // The new selection is stored before any callback, so OnDeselect and OnSelect already see it
    // as current.
    selected_ = object;
    if (previous) {
        for (Selectable* s : previous->GetComponents<Selectable>()) s->OnDeselect();
    }
    if (object) {
        for (Selectable* s : object->GetComponents<Selectable>()) s->OnSelect();
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    GameObject* control = nullptr;
    // Climbs to the nearest object with an active, enabled Selectable, so pressing a label inside
    // the selected button keeps the selection. A press over nothing finds no control and clears
    // it.
    for (Transform* t = pressed ? pressed->transform() : nullptr; t && !control; t = t->parent()) {
        for (Selectable* s : t->gameObject()->GetComponents<Selectable>()) {
            if (s->isActiveAndEnabled()) control = t->gameObject();
        }
    }
    if (control != selected_.get()) SetSelectedGameObject(nullptr);
}

}  // namespace satchel
