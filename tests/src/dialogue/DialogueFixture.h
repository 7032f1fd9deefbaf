/*
 * Builds a small dialogue scene in code and gives the dialogue tests short ways to drive and read
 * it. SetUp lays out the canvas, text, choice and portrait objects, then adds the presenter to a
 * switched-off object and runs one frame. A test then switches the presenter on, either through
 * Open with a story file or by itself, and moves time on with Wait. The small readers report what
 * the presenter holds and what is visible.
 */
#pragma once
// A presenter with the named parts it looks for, three portrait slots and one choice button.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/dialogue/InkDialogueManager.h"

namespace satchel {

// The object pointers are plain references into the scene that SetUp builds for each test; the
// fixture does not delete them.
class DialogueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        SceneManager::Register("Conversation", [] {});
        SceneManager::LoadSceneNow("Conversation");
        root = Canvas::Create("Dialogue Layer");
        presenterObject = Part("Ink Dialogue Manager", root->transform());
        // Switched off before the component is added, so each test decides when the presenter
        // becomes active.
        presenterObject->SetActive(false);
        GameObject* canvas = Part("UI Canvas", presenterObject->transform());
        group = canvas->AddComponent<CanvasGroup>();
        GameObject* box = Part("Dialogue Box", canvas->transform());
        lineText = Words("Text", box, Vec2(900, 200));
        GameObject* nameBox = Part("Character Name Box", box->transform());
        nameText = Words("Text", nameBox, Vec2(300, 60));
        choices = Part("Choice Box", canvas->transform());
        ChoiceButton(choices->transform());
        GameObject* slots = Part("Character Box", canvas->transform());
        // Three slots, matching the indexes 0 to 2 that Slot, SlotShown and SlotSprite accept.
        // They start hidden, so a visible one was switched on by the presenter.
        for (const char* slot : {"Slot0", "Slot1", "Slot2"}) {
            GameObject* picture = Part(slot, slots->transform());
            picture->AddComponent<Image>();
            picture->SetActive(false);
        }
        presenter = presenterObject->AddComponent<InkDialogueManager>();
        presenter->canvasGroupDuiHuaKuang = group;
        // Each character lists its expressions with their pictures: the tag CHAR:Alice:sad leads
        // to alice-sad.png, and CHAR:Alice alone to alice.png.
        presenter->allExpressions = {
            {"Alice", {{"", "alice.png"}, {"sad", "alice-sad.png"}}},
            {"Bob", {{"", "bob.png"}}},
        };
        // Source of further buttons when a story offers more choices than the single one placed
        // above.
        presenter->choiceButtonTemplate =
            Template("Choice Button", [this](Transform* parent) { return ChoiceButton(parent); });
        runner.Step();
        // Lines logged while the scene is set up are dropped, so log checks see only what the test
        // itself caused.
        Log::ClearCapture();
    }

    // Reads the story's JSON from the fixtures folder. A file that cannot be opened gives a story
    // with empty text, and nothing here reports it, so check the name first when a story test
    // fails oddly.
    static StoryAssetRef Story(const std::string& name) {
        std::ifstream in(std::string(SATCHEL_FIXTURES) + "/story/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return std::make_shared<StoryAsset>(StoryAsset{name, text.str()});
    }
    static GameObject* Part(const char* name, Transform* parent) {
        GameObject* made = GameObject::CreateWith<RectTransform>(name, parent);
        // A default size; Words replaces it for text, where the width decides how lines wrap.
        made->GetComponent<RectTransform>()->SetSizeDelta(Vec2(200, 100));
        return made;
    }
    static Text* Words(const char* name, GameObject* parent, Vec2 size) {
        GameObject* made = Part(name, parent->transform());
        made->GetComponent<RectTransform>()->SetSizeDelta(size);
        auto* text = made->AddComponent<Text>();
        text->SetFontSize(34);
        return text;
    }
    static GameObject* ChoiceButton(Transform* parent) {
        GameObject* button = Part("Choice Button", parent);
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        // The label must stay the button's first child, because tests reach it with GetChild(0).
        Words("Text", button, Vec2(400, 60));
        return button;
    }

    // Opens the presenter as the avatar's hook does.
    void Open(const std::string& storyName) {
        presenterObject->SetActive(true);
        presenter->LoadNewStory(Story(storyName));
    }
    // Seconds of frames at the runner's fixed frame time.
    void Wait(float seconds) { runner.Step(static_cast<int>(seconds * 60.0f) + 1); }

    // The name of the character holding the slot, or an empty string when it is free.
    std::string Slot(int i) const { return presenter->charactersPos[static_cast<size_t>(i)]; }
    bool SlotShown(int i) const {
        return presenter->characterImages[static_cast<size_t>(i)]->gameObject()->activeSelf();
    }
    std::string SlotSprite(int i) const {
        return presenter->characterImages[static_cast<size_t>(i)]
            ->gameObject()
            ->GetComponent<Image>()
            ->sprite;
    }
    // Looks at the box around the name, not at the text, since the box is what gets switched on
    // and off.
    bool NameShown() const { return nameText->transform()->parent()->gameObject()->activeSelf(); }
    int ShownChoiceButtons() const {
        int shown = 0;
        // Buttons that are not needed stay in the list as inactive children, so the child count
        // alone can exceed the number of choices on offer.
        for (Transform* button : choices->transform()->children())
            shown += button->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }

    HeadlessRunner runner;
    Canvas* root = nullptr;
    GameObject* presenterObject = nullptr;
    CanvasGroup* group = nullptr;
    Text* lineText = nullptr;
    Text* nameText = nullptr;
    GameObject* choices = nullptr;
    InkDialogueManager* presenter = nullptr;
};

}  // namespace satchel
