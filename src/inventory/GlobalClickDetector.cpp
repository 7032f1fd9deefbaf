/*
 * Forwards a pointer press to the onGlobalClick callback, ignoring the event's data.
 */
#include "src/inventory/GlobalClickDetector.h"

namespace satchel {

void GlobalClickDetector::OnPointerDown(PointerEventData& /*eventData*/) {
    if (onGlobalClick) onGlobalClick();
}

}  // namespace satchel
