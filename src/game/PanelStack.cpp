/*
 * Keeps the open panels in a vector whose back is the newest. Closing and querying run Prune
 * first, so a panel that is gone or no longer visible does not affect the answer.
 */
#include "src/game/PanelStack.h"

#include <algorithm>

namespace satchel {

void PanelStack::Prune() {
    std::erase_if(open_, [](const Entry& entry) {
        return !entry.panel || !entry.panel->activeInHierarchy();
    });
}

void PanelStack::CloseEntry(const Entry& entry) {
    if (entry.close) {
        entry.close();
    } else if (entry.panel) {
        entry.panel->SetActive(false);
    }
}

void PanelStack::Open(GameObject& panel, std::function<void()> close) {
    // Reopening moves a panel to the top and replaces its close action: with A, B listed, opening
    // A gives B, A.
    std::erase_if(open_, [&](const Entry& entry) { return entry.panel.get() == &panel; });
    panel.SetActive(true);
    open_.push_back({&panel, std::move(close)});
}

void PanelStack::Close(GameObject& panel) {
    Prune();
    auto found = std::find_if(open_.begin(), open_.end(),
                              [&](const Entry& entry) { return entry.panel.get() == &panel; });
    if (found == open_.end()) return;
    // Taken out of the list before its action runs, because that action may call the stack again
    // and change open_, which would invalidate `found`.
    Entry entry = std::move(*found);
    open_.erase(found);
    CloseEntry(entry);
}

void PanelStack::Toggle(GameObject& panel) {
    if (IsOpen(panel)) {
        Close(panel);
    } else {
        Open(panel);
    }
}

bool PanelStack::IsOpen(const GameObject& panel) {
    Prune();
    return std::any_of(open_.begin(), open_.end(),
                       [&](const Entry& entry) { return entry.panel.get() == &panel; });
}

bool PanelStack::CloseTopmost() {
    Prune();
    if (open_.empty()) return false;
    Entry entry = std::move(open_.back());
    open_.pop_back();
    CloseEntry(entry);
    return true;
}

}  // namespace satchel
