#pragma once
// Handler interface of the UI event system: OnScroll.

namespace satchel {

struct PointerEventData;

/// Implemented by components that take OnScroll from the event system.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    /// Called when the wheel turns while the pointer is over it.
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace satchel
