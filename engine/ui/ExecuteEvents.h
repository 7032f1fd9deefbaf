#pragma once
// Sends a UI event to the handler components of an object or its nearest handling ancestor.

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace satchel {

struct PointerEventData;

/// Delivery of events to handler interfaces. Only enabled components of active objects
/// receive them; a handler may destroy or deactivate objects while it runs.
class ExecuteEvents {
public:
    /// Calls `method` on every handler on `target`; false when it has none.
    template <class Handler>
    static bool Execute(GameObject* target, PointerEventData& data,
                        void (Handler::*method)(PointerEventData&)) {
        if (!target || !target->alive()) return false;
        auto handlers = HandlersOn<Handler>(*target);
        for (auto& [component, handler] : handlers) {
            if (component && component->isActiveAndEnabled()) (handler->*method)(data);
        }
        return !handlers.empty();
    }

    /// Sends to the nearest object from `start` upwards that has such a handler; returns it.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data,
                                        void (Handler::*method)(PointerEventData&)) {
        GameObject* target = GetEventHandler<Handler>(start);
        Execute(target, data, method);
        return target;
    }

    /// The nearest object from `start` upwards with such a handler, or nullptr.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        if (!start || !start->alive()) return nullptr;
        for (Transform* t = start->transform(); t; t = t->parent()) {
            if (!HandlersOn<Handler>(*t->gameObject()).empty()) return t->gameObject();
        }
        return nullptr;
    }

private:
    template <class Handler>
    static std::vector<std::pair<Ref<Component>, Handler*>> HandlersOn(const GameObject& object) {
        std::vector<std::pair<Ref<Component>, Handler*>> found;
        for (const auto& component : object.components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->alive() && component->isActiveAndEnabled())
                found.emplace_back(component.get(), handler);
        }
        return found;
    }
};

}  // namespace satchel
