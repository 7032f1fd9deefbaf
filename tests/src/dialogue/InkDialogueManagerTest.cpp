/*
 * Follows the presenter through whole stories: typing, continuing, choosing, ending and loading
 * another story. ContinueStory has two meanings, which the call counts here depend on: during
 * typing it completes the line, otherwise it moves on. Open already starts the first line, so the
 * first call after it finishes that line instead of advancing.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/story/Story.h"
#include "tests/src/dialogue/DialogueFixture.h"

namespace satchel {

namespace {

using DialogueTest = DialogueFixture;

TEST_F(DialogueTest, ContinueWhileTypingShowsTheWholeLineAndDoesNotAdvance) {
    Open("conversation");
    ASSERT_TRUE(presenter->isDisplayingText);
    // Typing has begun, but no frame has run yet, so no character is visible.
    EXPECT_EQ(lineText->text(), "");
    presenter->ContinueStory();
    EXPECT_FALSE(presenter->isDisplayingText);
    EXPECT_EQ(lineText->text(), "第一句。");
    presenter->ContinueStory();
    EXPECT_TRUE(presenter->isDisplayingText);
    Wait(0.5f);
    EXPECT_EQ(lineText->text(), "要走哪条路？");
}

TEST_F(DialogueTest, AHeldKeyContinuesOnce) {
    Open("conversation");
    Wait(0.5f);
    Input::PressKey(Key::Return);
    // The first line finished during the wait, so this press advances the story. Had it still been
    // typing, the press would only have completed it.
    runner.Step();
    EXPECT_TRUE(presenter->isDisplayingText);
    runner.Step(40);  // still held: the new line types to its end and stays
    EXPECT_FALSE(presenter->isDisplayingText);
    EXPECT_EQ(lineText->text(), "要走哪条路？");
    Input::ReleaseKey(Key::Return);
}

TEST_F(DialogueTest, ChoiceButtonsGrowToTheChoicesAndHideWhenFewerAreOffered) {
    Open("conversation");
    presenter->ContinueStory();
    presenter->ContinueStory();  // the question
    presenter->ContinueStory();  // its typing
    presenter->ContinueStory();  // the choices
    ASSERT_EQ(choices->transform()->childCount(), 3);
    EXPECT_EQ(ShownChoiceButtons(), 3);
    // Button i, then its first child, which is the label.
    auto label = [this](int i) {
        return choices->transform()->GetChild(i)->GetChild(0)->gameObject()->GetComponent<Text>();
    };
    EXPECT_EQ(label(2)->text(), "右边");
    EXPECT_EQ(lineText->text(), "要走哪条路？");

    // Picking a choice hides the box and starts the next line at once, so the following
    // ContinueStory only completes that line.
    choices->transform()->GetChild(1)->gameObject()->GetComponent<Button>()->Press();
    EXPECT_FALSE(choices->activeSelf());
    presenter->ContinueStory();  // "你选好了。" typed
    presenter->ContinueStory();  // the single choice
    EXPECT_EQ(ShownChoiceButtons(), 1);
    EXPECT_EQ(label(0)->text(), "只有这条");
}

TEST_F(DialogueTest, SetCurrentIndexChoosesByTextAndWarnsOfAMissingOne) {
    Open("conversation");
    // Finish the first line, start the question, finish it, show the choices.
    for (int i = 0; i < 4; ++i) presenter->ContinueStory();
    presenter->SetCurrentIndex("不存在");
    EXPECT_TRUE(Log::Contains("Warning：选项不存在不存在", LogLevel::Warning));
    // A text that matches no choice leaves the buttons up, so a valid choice can still be made.
    EXPECT_TRUE(choices->activeSelf());
    presenter->SetCurrentIndex("左边");
    presenter->ContinueStory();
    EXPECT_EQ(lineText->text(), "你选好了。");
}

TEST_F(DialogueTest, AStoryLoadedWhileALineTypesFinishesThatLineFirst) {
    Open("conversation");
    ASSERT_TRUE(presenter->isDisplayingText);
    presenter->LoadNewStory(Story("other"));
    EXPECT_EQ(lineText->text(), "第一句。");
    // The new story's first line has not started yet: this call starts it and the next one
    // completes it.
    presenter->ContinueStory();
    presenter->ContinueStory();
    EXPECT_EQ(lineText->text(), "另一个故事的第一句。");
}

TEST_F(DialogueTest, TheEndFadesTheBoxRewindsTheStoryAndSwitchesThePresenterOff) {
    Open("other");
    for (int i = 0; i < 4; ++i) presenter->ContinueStory();
    presenter->ContinueStory();  // nothing left: the end
    EXPECT_TRUE(Log::Contains("story ends"));
    Wait(0.5f);
    // The fade lasts one second. Half-way, out-quad has covered 1 - 0.5 * 0.5 = 0.75 of it,
    // leaving 0.25. Wait adds a frame, so the real value is slightly lower and needs the
    // tolerance.
    EXPECT_NEAR(group->alpha, 0.25f, 0.05f);  // out-quad, half-way
    EXPECT_TRUE(presenterObject->activeSelf());
    Wait(0.55f);
    EXPECT_FALSE(presenterObject->activeSelf());
    EXPECT_TRUE(presenter->story->canContinue());  // rewound to its first line and past it

    // The end switched the object off, so it must be activated again; loading then restores full
    // opacity.
    presenterObject->SetActive(true);
    presenter->LoadNewStory(Story("other"));
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(DialogueTest, ALoadDuringTheEndFadeCancelsIt) {
    Open("other");
    for (int i = 0; i < 5; ++i) presenter->ContinueStory();
    Wait(0.5f);
    presenter->LoadNewStory(Story("conversation"));
    // Longer than the whole fade, so one still running would have switched the presenter off by
    // now.
    Wait(1.2f);
    EXPECT_TRUE(presenterObject->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(DialogueTest, EveryNewStoryIsAnnounced) {
    int made = 0;
    // Connected before Open, because Open already creates the first of the two stories.
    Connection listening =
        InkDialogueManager::OnCreateStory().Connect([&made](story::Story&) { ++made; });
    Open("other");
    presenter->LoadNewStory(Story("conversation"));
    EXPECT_EQ(made, 2);
}

}  // namespace

}  // namespace satchel
