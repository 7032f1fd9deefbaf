#pragma once
// The backlog of a conversation: every line read so far and the choices taken, shown in a
// scroll view that a button opens over the dialogue box.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class GameObject;
class ScrollRect;
class Text;

/// Keeps the conversation so far and shows it on demand, newest at the bottom.
class DialogueBacklog : public Component {
public:
    /// The panel that opens and closes.
    Ref<GameObject> panel;
    /// The label inside the scroll view's content that holds the lines.
    Ref<Text> historyText;
    /// The scroll view; opened at its newest lines.
    Ref<ScrollRect> scrollView;

    /// Forgets the previous conversation.
    void Clear();
    /// Adds a line said by `speaker` (empty: narration).
    void AddLine(const std::string& speaker, const std::string& line);
    /// Adds the choice the player took.
    void AddChoice(const std::string& choice);
    /// Opens the panel when closed, closes it when open.
    void Toggle();
    /// True while the panel shows.
    bool IsOpen() const;
    /// The entries so far, one rich-text line each.
    const std::vector<std::string>& entries() const { return entries_; }

private:
    void Refresh();

    std::vector<std::string> entries_;
};

}  // namespace satchel
