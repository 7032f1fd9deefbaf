/*
 * Plays a story into the dialogue box one step at a time. Awake finds the parts, fills the slot
 * lists and starts the story; from then on keys, choices and new stories all go through
 * ContinueStory, which finishes the typing, prints the next line, shows the choices or ends the
 * story, tried in that order. PrintContent turns a line's tags into the stored speaker, places the
 * portrait and types the text. characterImages and charactersPos run in parallel, indexed by slot,
 * and must keep the same length.
 */
#include "src/dialogue/InkDialogueManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/story/Story.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/dialogue/DialogueBacklog.h"
#include "src/dialogue/DialogueTags.h"
#include "src/dialogue/PreWrappedLine.h"
#include "src/dialogue/TextTrim.h"

namespace satchel {

namespace {

// Seconds a line takes to type, whatever its length.
constexpr float kTypingSeconds = 0.5f;

// Passes null on, so a missing parent leaves every part below it null and the lookups need no
// checks between them.
Transform* Child(Transform* parent, std::string_view name) {
    return parent ? parent->Find(name) : nullptr;
}

template <class T>
T* ComponentOf(const Ref<Transform>& part) {
    // Null for a missing part as well as a missing component, so callers test just the result.
    return part ? part->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// Defined here because the header only forward-declares story::Story, and the unique_ptr member
// needs the full type to destroy it.
InkDialogueManager::InkDialogueManager() = default;
InkDialogueManager::~InkDialogueManager() = default;

Event<story::Story&>& InkDialogueManager::OnCreateStory() {
    // One event for all presenters, made on the first call, so code can subscribe before a
    // presenter exists.
    static Event<story::Story&> created;
    return created;
}

// ---- waking ----

void InkDialogueManager::Awake() {
    // The order matters: the slots come from the character box found here, and the first line of
    // the story may already place a portrait in one.
    FindParts();
    for (Transform* slot : characterBox ? characterBox->children() : std::vector<Transform*>{}) {
        characterImages.emplace_back(slot);
        charactersPos.emplace_back();
    }
    StartStory();
}

void InkDialogueManager::FindParts() {
    canvas = Child(transform(), "UI Canvas");
    dialogueBox = Child(canvas.get(), "Dialogue Box");
    dialogueBoxText = Child(dialogueBox.get(), "Text");
    characterNameBox = Child(dialogueBox.get(), "Character Name Box");
    characterNameText = Child(characterNameBox.get(), "Text");
    choiceBox = Child(canvas.get(), "Choice Box");
    choiceButton = Child(choiceBox.get(), "Choice Button");
    characterBox = Child(canvas.get(), "Character Box");
    if (!dialogueBoxText || !choiceBox)
        Log::Error("[InkManager] 对话框缺少 'UI Canvas/Dialogue Box/Text' 或 'Choice Box'。");
}

void InkDialogueManager::Update() {
    // A key held down continues once: only the frame it goes down counts.
    bool pressed =
        std::ranges::any_of(continueKeys, [](Key key) { return Input::GetKeyDown(key); });
    // Keys are ignored while the box fades out, because continuing a finished story would run
    // EndStory again.
    bool fading = canvasGroupDuiHuaKuang && Tweens::IsTweening(canvasGroupDuiHuaKuang.get());
    if (pressed && !fading) ContinueStory();
}

// ---- the story ----

void InkDialogueManager::StartStory() {
    if (!inkJSONAsset) return;
    // The error handler holds its own copy of the name, so it does not depend on inkJSONAsset,
    // which LoadNewStory replaces.
    std::string name = inkJSONAsset->name;
    story = std::make_unique<story::Story>(inkJSONAsset->json, [name](const std::string& line) {
        Log::Error("[InkManager] 剧本 '" + name + "' 出错: " + line);
    });
    // Raised before the first line is fetched, so that bindings are in place when the story begins
    // to run.
    if (OnCreateStory().listenerCount() > 0) OnCreateStory().Raise(*story);
    ContinueStory();
}

void InkDialogueManager::LoadNewStory(StoryAssetRef newInkJSON) {
    // The last ending may have left the box at alpha 0 or still fading, so the alpha is restored
    // and the fade stopped.
    if (canvasGroupDuiHuaKuang) {
        canvasGroupDuiHuaKuang->alpha = 1.0f;
        Tweens::Kill(canvasGroupDuiHuaKuang.get());
    }
    for (std::size_t i = 0; i < characterImages.size(); ++i) {
        charactersPos[i].clear();
        SetShown(characterImages[i], false);
    }
    if (backlog) backlog->Clear();
    inkJSONAsset = std::move(newInkJSON);
    StartStory();
}

void InkDialogueManager::ContinueStory() {
    // While a line is typing, a continue only completes it. The completion callback set in
    // TypeLine clears the flag, and the next call moves on.
    if (isDisplayingText) {
        textTween.Complete();
        return;
    }
    if (!story) return;
    // Lines come before choices: the choices are looked at only when the story has no more lines,
    // and having neither means the end.
    if (story->canContinue()) {
        SetShown(choiceBox, false);
        // Continue returns the line with its closing line break, which trimming removes. The tags
        // are read after it because they belong to the line just fetched.
        std::string line = TextTrim::Trim(story->Continue());
        PrintContent(line, story->currentTags());
    } else if (story->currentChoices().empty()) {
        EndStory();
    } else {
        ShowChoices();
    }
}

void InkDialogueManager::EndStory() {
    Log::Info("story ends");
    Ref<InkDialogueManager> self = this;
    // Rewinds by building a fresh story from the same asset, then switches the object off as the
    // last step. The fade may end after this object is gone, hence the check on self.
    auto rewind = [self] {
        if (!self) return;
        self->StartStory();
        self->gameObject()->SetActive(false);
    };
    // Without a fade group there is nothing to wait for, so the rewind happens at once.
    if (!canvasGroupDuiHuaKuang) return rewind();
    UiTweens::Fade(canvasGroupDuiHuaKuang.get(), 0.0f, DuiHuaKuangXiaoShiShiJiang)
        .OnComplete(rewind);
}

// ---- choices ----

void InkDialogueManager::ShowChoices() {
    SetShown(choiceBox, true);
    const std::vector<story::Choice>& choices = story->currentChoices();
    // Must run before the children are listed, or the buttons just added would be left out.
    EnsureChoiceButtons(choices.size());
    std::vector<Transform*> buttons = choiceBox->children();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (i < choices.size()) {
            ShowChoiceButton(buttons[i], choices[i]);
        } else {
            // Spare buttons are hidden and kept for later: with four buttons and two choices, 0
            // and 1 show while 2 and 3 are switched off.
            buttons[i]->gameObject()->SetActive(false);
        }
    }
}

void InkDialogueManager::EnsureChoiceButtons(std::size_t count) {
    // Each new button becomes a child of the choice box, which is what brings the loop to its end.
    while (static_cast<std::size_t>(choiceBox->childCount()) < count) {
        if (!choiceButtonTemplate) {
            Log::Error("[InkManager] 选项按钮不够，也没有可复制的选项按钮模板。");
            return;
        }
        Instantiate(choiceButtonTemplate, choiceBox.get());
    }
}

void InkDialogueManager::ShowChoiceButton(Transform* button, const story::Choice& choice) {
    button->gameObject()->SetActive(true);
    if (auto* clickable = button->gameObject()->GetComponent<Button>()) {
        // Buttons are reused between choice points; without this a click would also take the
        // choices of earlier ones.
        clickable->onClick.Clear();
        Ref<InkDialogueManager> self = this;
        // The choice is captured as a copy, because the story's own list changes once it moves on.
        clickable->onClick.Subscribe(*clickable, [self, choice] {
            if (self) self->OnClickChoiceButton(choice);
        });
    }
    if (button->childCount() > 0) {
        if (auto* words = button->GetChild(0)->gameObject()->GetComponent<Text>())
            words->SetText(TextTrim::Trim(choice.text));
    }
}

void InkDialogueManager::OnClickChoiceButton(const story::Choice& choice) {
    if (!story) return;
    // Recorded before the story continues, so the choice stands above the line it leads to.
    if (backlog) backlog->AddChoice(TextTrim::Trim(choice.text));
    story->ChooseChoiceIndex(choice.index);
    SetShown(choiceBox, false);
    ContinueStory();
}

void InkDialogueManager::SetCurrentIndex(const std::string& ChoiceText) {
    if (!story) return;
    bool chosen = false;
    for (const story::Choice& choice : story->currentChoices()) {
        // Compares the choice's raw text, whereas the buttons show it trimmed.
        if (choice.text != ChoiceText) continue;
        if (chosen) {
            Log::Error("BUG：不能有重复的选项——" + ChoiceText);
            ContinueStory();
            return;
        }
        story->ChooseChoiceIndex(choice.index);
        chosen = true;
    }
    if (chosen) {
        ContinueStory();
    } else {
        Log::Warning("Warning：选项不存在" + ChoiceText);
    }
}

// ---- one line ----

void InkDialogueManager::PrintContent(const std::string& content,
                                      const std::vector<std::string>& tags) {
    // Kept apart because the fields are overwritten below, while the slot of the previous speaker
    // is still looked up by the old name.
    Speaker before{lastCharacterName, lastCharacterImage, lastCharacterPos};
    TagReading reading = DialogueTags::Read(tags, before, allExpressions);
    if (reading.speakerSet) {
        lastCharacterName = reading.speaker.name;
        lastCharacterImage = reading.speaker.portrait;
    }
    if (reading.slotSet) lastCharacterPos = reading.speaker.slot;
    Speaker now = reading.speaker;
    // This also covers a portrait carried over from an earlier line, so a lone POS tag moves the
    // speaker: with Ann in slot 2, "POS:0" frees slot 2 and shows her in slot 0.
    if (now.portrait) {
        PlacePortrait(now);
    } else if (reading.speakerSet && now.name.empty() && !before.name.empty()) {
        // The speaker was just cleared, so only that character's slot is emptied; the others stay
        // on screen.
        auto held = std::ranges::find(charactersPos, before.name);
        if (held != charactersPos.end()) FreeSlot(static_cast<int>(held - charactersPos.begin()));
    }
    ShowName();
    // The backlog gets the line without the added breaks, since those fit only the dialogue box's
    // label.
    if (backlog) backlog->AddLine(lastCharacterName, content);
    TypeLine(content);
}

void InkDialogueManager::PlacePortrait(const Speaker& speaker) {
    // A character stands in one slot at most, so the old slot is freed before the new one is
    // filled.
    auto held = std::ranges::find(charactersPos, speaker.name);
    if (held != charactersPos.end()) FreeSlot(static_cast<int>(held - charactersPos.begin()));
    // The number comes from the story's tags and may be out of range. The old slot is already free
    // by then, so the character is not shown at all.
    if (!IsSlot(speaker.slot)) {
        Log::Error("[InkManager] 立绘位置 " + std::to_string(speaker.slot) + " 不存在。");
        return;
    }
    std::size_t slot = static_cast<std::size_t>(speaker.slot);
    SetShown(characterImages[slot], true);
    if (auto* picture = ComponentOf<Image>(characterImages[slot]))
        picture->sprite = *speaker.portrait;
    // Overwrites whoever held the slot, whose picture has just been replaced.
    charactersPos[slot] = speaker.name;
}

void InkDialogueManager::ShowName() {
    bool named = !lastCharacterName.empty();
    SetShown(characterNameBox, named);
    if (auto* words = ComponentOf<Text>(characterNameText); words && named)
        words->SetText(lastCharacterName);
}

void InkDialogueManager::TypeLine(const std::string& content) {
    auto* label = ComponentOf<Text>(dialogueBoxText);
    if (!label) return;
    // Stops an earlier reveal, so that two tweens never write to the same label.
    Tweens::Kill(label);
    std::string wrapped = PreWrappedLine::For(*label, content);
    // Measuring the wraps put the whole line into the label, so it is emptied before typing
    // starts.
    label->SetText("");
    // Set before the reveal is made, so that its completion has the last word on the flag.
    isDisplayingText = true;
    Ref<InkDialogueManager> self = this;
    textTween = UiTweens::Reveal(label, std::move(wrapped), kTypingSeconds).OnComplete([self] {
        if (self) self->isDisplayingText = false;
    });
}

// Does not check the index; both callers pass a position they found in charactersPos.
void InkDialogueManager::FreeSlot(int slot) {
    SetShown(characterImages[static_cast<std::size_t>(slot)], false);
    charactersPos[static_cast<std::size_t>(slot)].clear();
}

bool InkDialogueManager::IsSlot(int slot) const {
    // With four slots, 0 to 3 pass while -1 and 4 do not.
    return slot >= 0 && static_cast<std::size_t>(slot) < characterImages.size();
}

void InkDialogueManager::SetShown(const Ref<Transform>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

}  // namespace satchel
