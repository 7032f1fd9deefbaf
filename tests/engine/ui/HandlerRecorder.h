#pragma once
// A UI handler that writes every event it receives into a shared journal.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/PointerEventData.h"

namespace satchel::testing {

/// The lines handlers wrote, "object.Event" each, in order.
inline std::vector<std::string>& UiJournal() {
    static std::vector<std::string> lines;
    return lines;
}

/// Records every pointer event on its object as "name.Event" (with the pointer id when
/// `withPointer` is set), and keeps the last event data it saw.
class HandlerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler,
                        public IScrollHandler {
public:
    bool withPointer = false;
    PointerEventData last;

    void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }
    void OnDrop(PointerEventData& e) override { Note("Drop", e); }
    void OnScroll(PointerEventData& e) override { Note("Scroll", e); }

private:
    void Note(const char* event, const PointerEventData& e) {
        std::string line = name() + "." + event;
        if (withPointer) line += "#" + std::to_string(e.pointerId);
        UiJournal().push_back(line);
        last = e;
    }
};

}  // namespace satchel::testing
