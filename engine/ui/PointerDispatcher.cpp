/*
 * Carries one pointer's state from frame to frame in PointerEventData and sends UI events as it
 * changes. Press records who took the press and who would be dragged; Drag turns the hold into a
 * drag once the pointer has moved far enough; Release uses both records to send up, click, end of
 * drag and drop, then clears them. Hover works apart from these, keeping pointerEnter and the list
 * of hovered objects in step with what is under the pointer.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

namespace satchel {

namespace {

// Presses on one object closer together than this (unscaled seconds) count as one click run.
constexpr float kMultiClickSeconds = 0.3f;

// Lists `from` and its ancestors, nearest first, leaving out `stop`; with a null `stop` it runs to
// the top of the hierarchy. The chain is collected before any event is sent, so handlers that
// reparent objects do not alter the walk.
std::vector<Ref<GameObject>> ChainUpTo(GameObject* from, const GameObject* stop) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = from ? from->transform() : nullptr; t && t->gameObject() != stop;
         t = t->parent())
        chain.emplace_back(t->gameObject());
    return chain;
}

// The first ancestor of `a` that also holds `b` is the nearest shared one. Null, for a missing
// object or separate hierarchies, makes ChainUpTo take whole chains.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent()) {
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    }
    return nullptr;
}

}  // namespace

void PointerDispatcher::Press(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    data.eligibleForClick = true;
    data.delta = Vec2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Done before OnPointerDown is sent, so a selection made by a press handler comes after it.
    system_.DeselectIfSelectionChanged(over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, data, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime;
    // Measured from press to press: presses on one object at 0, 0.2 and 0.4 seconds count 1, 2, 3,
    // as each is compared with the one before. Another at 0.9 starts again at 1.
    bool sameRun =
        pressed && pressed == data.lastPress.get() && now - data.clickTime < kMultiClickSeconds;
    data.clickCount = sameRun ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.lastPress = pressed;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Chosen once, at the press, and kept for the whole hold, wherever the pointer goes.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerDispatcher::Release(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data,
                                              &IPointerUpHandler::OnPointerUp);
    // Looked up afresh from what is under the pointer now. Releasing elsewhere finds another
    // handler or none, and the comparison with pointerPress then rules out the click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (data.eligibleForClick && data.pointerPress && data.pointerPress.get() == clickHandler)
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, data,
                                                     &IPointerClickHandler::OnPointerClick);
    if (data.dragging && data.pointerDrag) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data,
                                                &IEndDragHandler::OnEndDrag);
        // pointerDrag is still set here, so the drop handler can read what was dropped on it.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
    }
    // Cleared only after the events, whose handlers may read these fields. lastPress and clickTime
    // stay, since the next Press needs them to count clicks.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void PointerDispatcher::Hover(PointerEventData& data, GameObject* target) {
    if (!target || !data.pointerEnter) {
        // Taken out of the data first, so the exit handlers already see an empty hovered list.
        auto left = std::move(data.hovered);
        data.hovered.clear();
        for (const auto& h : left)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data,
                                                        &IPointerExitHandler::OnPointerExit);
        if (!target) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == target) return;
    // Between two buttons of one panel the shared object is the panel: one button is exited, the
    // other entered, and the panel hears nothing.
    GameObject* common = CommonRoot(data.pointerEnter.get(), target);
    for (const auto& object : ChainUpTo(data.pointerEnter.get(), common)) {
        std::erase(data.hovered, object);
        ExecuteEvents::Execute<IPointerExitHandler>(object.get(), data,
                                                    &IPointerExitHandler::OnPointerExit);
    }
    // Set between the two loops, so exit handlers still read the old object and enter handlers the
    // new one.
    data.pointerEnter = target;
    for (const auto& object : ChainUpTo(target, common)) {
        data.hovered.push_back(object);
        ExecuteEvents::Execute<IPointerEnterHandler>(object.get(), data,
                                                     &IPointerEnterHandler::OnPointerEnter);
    }
}

bool PointerDispatcher::ShouldStartDrag(const PointerEventData& data) const {
    if (!data.useDragThreshold) return true;
    Vec2 moved = data.position - data.pressPosition;
    // Compares squares, which spares a root: with a threshold of 10, a move of (6, 8) gives 36 +
    // 64 = 100 and just starts the drag.
    return moved.x * moved.x + moved.y * moved.y >= dragThreshold_ * dragThreshold_;
}

void PointerDispatcher::Drag(PointerEventData& data) {
    // A pointer held still sends no drag events, even in the middle of a drag.
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging && ShouldStartDrag(data)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data,
                                                  &IBeginDragHandler::OnBeginDrag);
        // Set after OnBeginDrag, whose handler therefore still reads dragging as false. Clearing
        // eligibleForClick keeps Release from sending a click after the drag.
        data.dragging = true;
        data.eligibleForClick = false;
    }
    if (!data.dragging) return;
    // When a list is dragged by a button on it, the button gets its OnPointerUp now, and clearing
    // pointerPress keeps Release from sending a second one. An object that is both pressed and
    // dragged keeps its press until the release.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

}  // namespace satchel
