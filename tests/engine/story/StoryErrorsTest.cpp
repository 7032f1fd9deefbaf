// A story that cannot run says so in one line and never takes the game down.

#include <gtest/gtest.h>

#include "engine/story/Story.h"
#include "tests/engine/story/StoryTestFiles.h"

namespace satchel::story {
namespace {

// Stories that are broken on load, or fail while running, must report through the line handler and
// leave the Story object usable. The load tests pair a fixture with a part of the report it must
// cause, and that report arrives while the constructor runs. The run tests mostly use small inline
// stories and separate two outcomes: an error in the story sets hasError, while a wrong call by
// the game, such as a choice out of range, is only reported.
struct BrokenStory {
    const char* fixture;
    const char* expected;
};

// The fixture's name without ".json" ("missing_divert").
void PrintTo(const BrokenStory& story, std::ostream* out) {
    // Cut at the dot, which a gtest name may not contain.
    std::string name = story.fixture;
    *out << name.substr(0, name.find('.'));
}

class StoryLoadErrorTest : public testing::TestWithParam<BrokenStory> {};

TEST_P(StoryLoadErrorTest, ReportsOneLineAndStaysStopped) {
    std::vector<std::string> lines;
    Story story(ReadText(StoryFixture(GetParam().fixture)),
                [&](const std::string& line) { lines.push_back(line); });
    // Nothing has been called on the story yet, so this one line came from loading it.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("story error: "), std::string::npos);
    EXPECT_NE(lines[0].find(GetParam().expected), std::string::npos) << lines[0];
    EXPECT_TRUE(story.hasError());
    EXPECT_FALSE(story.canContinue());
    EXPECT_TRUE(story.currentChoices().empty());

    // Using it anyway only reports; it never throws or crashes.
    EXPECT_EQ(story.Continue(), "");
    story.ChooseChoiceIndex(0);
    EXPECT_EQ(story.SaveState(), "");
    // The count is left open: at least one of the three calls must have reported, but not
    // necessarily each of them.
    EXPECT_GE(lines.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, StoryLoadErrorTest,
    testing::Values(BrokenStory{"broken.json", "bad JSON"},
                    BrokenStory{"not_a_story.json", "not a compiled story"},
                    BrokenStory{"newer_version.json", "inkVersion 22 is not supported"},
                    BrokenStory{"missing_divert.json", "divert target 'nowhere' not found at 0.2"},
                    BrokenStory{"unknown_command.json", "unknown command \"beg\" at 0.2"}),
    testing::PrintToStringParamName());

// The knot k prints its line and then simply ends, with neither "done" nor "end" after it. The
// finished line must still be returned by the same call that reports the error.
TEST(StoryRunErrorTest, RunningOutOfContentStopsWithTheLineSoFar) {
    std::vector<std::string> lines;
    const std::string json =
        R"({"inkVersion":21,"root":[[{"->":"k"},null],"done",{"k":["^Loose end","\n",null]}]})";
    Story story(json, [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(story.Continue(), "Loose end\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ran out of content"), std::string::npos);
    EXPECT_TRUE(story.hasError());
    EXPECT_FALSE(story.canContinue());
}

TEST(StoryRunErrorTest, DivisionByZeroIsAnError) {
    std::vector<std::string> lines;
    const std::string json =
        R"({"inkVersion":21,"root":[["ev",1,0,"/","out","/ev","\n","end",null],"done",null],"listDefs":{}})";
    Story story(json, [&](const std::string& line) { lines.push_back(line); });
    story.Continue();
    ASSERT_EQ(lines.size(), 1u);
    // The path counts from zero: in container 0, "ev" is item 0, the numbers are items 1 and 2,
    // and "/" is item 3.
    EXPECT_NE(lines[0].find("division by zero (at 0.3)"), std::string::npos) << lines[0];
}

// The container does nothing and diverts back to itself, so no line ever completes. Continue has
// to return an empty string instead of spinning.
TEST(StoryRunErrorTest, ALoopThatNeverPrintsIsStoppedWithAnError) {
    std::vector<std::string> lines;
    const std::string json = R"({"inkVersion":21,"root":[["nop",{"->":"0"},null],"done",null]})";
    Story story(json, [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(story.Continue(), "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("loops without printing"), std::string::npos) << lines[0];
    EXPECT_FALSE(story.canContinue());
}

TEST(StoryRunErrorTest, ChoiceOutOfRangeIsReportedAndChangesNothing) {
    std::vector<std::string> lines;
    Story loaded(ReadText(StoryFixture("state.json")),
                 [&](const std::string& line) { lines.push_back(line); });
    Story story = std::move(loaded);  // reports still reach the handler after a move
    while (story.canContinue()) story.Continue();
    // Taken before the bad calls, to show afterwards that neither of them used up or removed a
    // choice.
    const auto choicesBefore = story.currentChoices().size();
    story.ChooseChoiceIndex(7);
    story.ChooseChoiceIndex(-1);
    // One report for the index past the end and one for the negative index.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("choice out of range"), std::string::npos);
    EXPECT_EQ(story.currentChoices().size(), choicesBefore);
    // A wrong index is the caller's mistake, so the story itself stays playable.
    EXPECT_FALSE(story.hasError());
}

TEST(StoryRunErrorTest, ContinueWhenNothingIsLeftOnlyReports) {
    std::vector<std::string> lines;
    Story story(ReadText(StoryFixture("lookahead.json")),
                [&](const std::string& line) { lines.push_back(line); });
    while (story.canContinue()) story.Continue();
    EXPECT_TRUE(lines.empty());
    // The story has ended normally and without reports; one more call returns an empty string and
    // adds a single line.
    EXPECT_EQ(story.Continue(), "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Can't continue"), std::string::npos);
}

}  // namespace
}  // namespace satchel::story
