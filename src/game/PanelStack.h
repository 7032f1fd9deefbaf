#pragma once
// The panels open over the game, newest on top, so that Escape closes the topmost one.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace satchel {

/// Keeps the panels the player opened in the order they were opened. Panels register when
/// they open; a panel hidden by other means (its own close button, a scene rule) simply
/// drops out. Closing from the stack runs the panel's close action, so a panel that must
/// save on closing (the chest window) closes the same way as with its own button.
class PanelStack : public Component {
public:
    /// Shows the panel on top of the others. `close` runs when the stack closes it; without
    /// one the panel is hidden.
    void Open(GameObject& panel, std::function<void()> close = {});
    /// Closes the panel if it is open.
    void Close(GameObject& panel);
    /// Opens a closed panel, closes an open one.
    void Toggle(GameObject& panel);
    /// True while the panel is shown and registered.
    bool IsOpen(const GameObject& panel);
    /// Closes the newest open panel; false when none is open.
    bool CloseTopmost();

private:
    struct Entry {
        Ref<GameObject> panel;
        std::function<void()> close;
    };

    // Forgets panels that were destroyed or hidden without the stack.
    void Prune();
    static void CloseEntry(const Entry& entry);

    std::vector<Entry> open_;
};

}  // namespace satchel
