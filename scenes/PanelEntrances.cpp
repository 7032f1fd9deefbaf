/*
 * Attaches a UIEntryAnimation with one shared timing to a dialog and queues its items in the
 * caller's order; each call adds another component.
 */
#include "scenes/PanelEntrances.h"

#include "engine/core/GameObject.h"
#include "src/props/UIEntryAnimation.h"

namespace satchel {

void FadeInWhenShown(GameObject* dialog, const std::vector<GameObject*>& items) {
    auto* entry = dialog->AddComponent<UIEntryAnimation>();
    entry->isResultPanel = true;
    // Brisk: a dialog is read, not watched.
    entry->fadeInterval = 0.18f;
    entry->fadeDuration = 0.3f;
    for (GameObject* item : items) entry->fadeItems.emplace_back(item);
}

}  // namespace satchel
