#pragma once
// The UI event system: routes the mouse and each touch to the canvas's handlers every frame.

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/ui/DrawnGraphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace satchel {

class GameObject;

/// Each frame, right after input is latched, finds the top-most raycast target under every
/// pointer and sends it press, release, click, enter, exit, drag, drop and scroll events.
/// While fingers touch the screen each finger is its own pointer (its id is the finger id);
/// otherwise the mouse is the pointer, one per button (ids −1, −2, −3). It also keeps the
/// selected object (the last button or slider pressed).
class EventSystem {
public:
    /// The pointer id of the mouse's left button.
    static constexpr int kMousePointerId = -1;

    /// The one event system; its frame phase is registered on first use.
    static EventSystem& Get();

    /// How far (screen units) a pressed pointer moves before a drag starts.
    float dragThreshold = 10.0f;

    /// True when any pointer was over a raycast target of the canvas this frame.
    bool IsPointerOverGameObject() const;
    /// True when that pointer was over a raycast target this frame.
    bool IsPointerOverGameObject(int pointerId) const;
    /// Every raycast target under a screen point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
    /// The pointer's state as of this frame, or nullptr for a pointer that is not there.
    const PointerEventData* pointer(int pointerId) const;

    /// The selected object, or nullptr.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    /// Selects an object (nullptr: none), telling the buttons and sliders involved.
    void SetSelectedGameObject(GameObject* object);
    /// A press over `pressed` clears the selection unless it lands on the selected control.
    void DeselectIfSelectionChanged(GameObject* pressed);

private:
    EventSystem();
    void Process();
    void ProcessMouse(const std::vector<DrawnGraphic>& drawn);
    void ProcessTouches(const std::vector<DrawnGraphic>& drawn);
    PointerEventData& Track(int pointerId, Vec2 position, RaycastResult hit);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace satchel
