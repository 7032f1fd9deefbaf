/*
 * Gathers rich-text entries and writes them into one label, joined by line breaks. Adding,
 * clearing and toggling all end in Refresh, which does nothing while the panel is hidden, so
 * entries gathered meanwhile appear when Toggle next opens it.
 */
#include "src/dialogue/DialogueBacklog.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vec2.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace satchel {

void DialogueBacklog::Clear() {
    entries_.clear();
    Refresh();
}

void DialogueBacklog::AddLine(const std::string& speaker, const std::string& line) {
    entries_.push_back(speaker.empty() ? line
                                       : "<color=#E8BE68><b>" + speaker + "</b></color>：" + line);
    Refresh();
}

void DialogueBacklog::AddChoice(const std::string& choice) {
    entries_.push_back("<color=#9FB8D8>　▶ " + choice + "</color>");
    Refresh();
}

void DialogueBacklog::Toggle() {
    if (!panel) return;
    panel->SetActive(!panel->activeSelf());
    Refresh();
}

bool DialogueBacklog::IsOpen() const {
    // A panel switched on under a hidden parent counts as closed, although Toggle flips the
    // panel's own switch.
    return panel && panel->activeInHierarchy();
}

void DialogueBacklog::Refresh() {
    if (!historyText || !IsOpen()) return;
    std::string all;
    for (const std::string& entry : entries_) all += (all.empty() ? "" : "\n") + entry;
    historyText->SetText(all);
    // Zero is the bottom of the content, where the newest entry stands.
    if (scrollView) scrollView->SetNormalizedPosition(Vec2(0.0f, 0.0f));
}

}  // namespace satchel
