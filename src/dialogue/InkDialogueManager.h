#pragma once
// The dialogue presenter: plays a compiled story line by line with typing, speaker names,
// portraits in numbered slots and choices on buttons.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/input/Key.h"
#include "engine/tween/Tween.h"
#include "src/dialogue/AllExpressions.h"
#include "src/dialogue/StoryAsset.h"

namespace satchel {

class CanvasGroup;
class DialogueBacklog;
class Transform;
struct Speaker;
namespace story {
class Story;
struct Choice;
}  // namespace story

/// Lives on the object "Ink Dialogue Manager", under which its interface is built. It wakes
/// by finding its parts by name ("UI Canvas", "Dialogue Box", "Text", "Character Name Box",
/// "Choice Box", "Choice Button", "Character Box") and starts the story set on it; each
/// conversation then runs line by line to its end, where the box fades out, the story is
/// rewound and the object is switched off.
class InkDialogueManager : public Component {
public:
    /// The dialogue box's fade group.
    Ref<CanvasGroup> canvasGroupDuiHuaKuang;
    /// Seconds the box takes to fade out when a story ends.
    float DuiHuaKuangXiaoShiShiJiang = 1.0f;
    /// The current speaker; empty means none.
    std::string lastCharacterName;
    /// The current speaker's portrait sprite, none without one.
    std::optional<std::string> lastCharacterImage;
    /// The current portrait slot.
    int lastCharacterPos = 2;
    /// True while a line is being typed.
    bool isDisplayingText = false;
    /// The running typing reveal.
    Tween textTween;
    /// The story started on waking; replaced by LoadNewStory.
    StoryAssetRef inkJSONAsset;
    /// The running story.
    std::unique_ptr<story::Story> story;
    /// The portrait table.
    std::vector<AllExpressions> allExpressions;
    /// The parts of the interface, found by name on waking.
    Ref<Transform> canvas, dialogueBox, dialogueBoxText, characterNameBox, characterNameText,
        choiceBox, choiceButton, characterBox;
    /// Builds one more choice button like "Choice Button" when a choice point needs it.
    Template choiceButtonTemplate;
    /// The portrait slots, in the child order of the character box.
    std::vector<Ref<Transform>> characterImages;
    /// The character shown in each slot; "" marks a free slot.
    std::vector<std::string> charactersPos;
    /// Keeps the lines read so far; optional.
    Ref<DialogueBacklog> backlog;
    /// Keys that continue the conversation (a tap on the box does too).
    std::vector<Key> continueKeys{Key::Space, Key::Return, Key::KeypadEnter};

    InkDialogueManager();
    ~InkDialogueManager() override;

    /// Raised with every story object made, so that outside code can bind to it.
    static Event<story::Story&>& OnCreateStory();

    /// Starts a new conversation from a story asset.
    void LoadNewStory(StoryAssetRef newInkJSON);
    /// The player's continue: finishes the typing of a line, or shows the next line, the
    /// choices or the end.
    void ContinueStory();
    /// Takes a choice and goes on.
    void OnClickChoiceButton(const story::Choice& choice);
    /// Takes the one current choice whose text is exactly `ChoiceText`.
    void SetCurrentIndex(const std::string& ChoiceText);
    /// Makes the story object from `inkJSONAsset` and shows its first line.
    void StartStory();
    /// Reads a line's tags and types the line.
    void PrintContent(const std::string& content, const std::vector<std::string>& tags);

    void Awake() override;
    void Update() override;

private:
    void FindParts();
    void EndStory();
    void ShowChoices();
    void EnsureChoiceButtons(std::size_t count);
    void ShowChoiceButton(Transform* button, const story::Choice& choice);
    void PlacePortrait(const Speaker& before);
    void ShowName();
    void TypeLine(const std::string& content);
    void FreeSlot(int slot);
    bool IsSlot(int slot) const;
    void SetShown(const Ref<Transform>& part, bool shown);
};

}  // namespace satchel
