// Variables, observers, visit counts and saved states of a running story.

#include <gtest/gtest.h>

#include "engine/story/Story.h"
#include "tests/engine/story/StoryTestFiles.h"

namespace satchel::story {
namespace {

// Plays on, always taking choice `pick` (or the last one when there are fewer), and returns
// everything printed, in the terminal player's layout.
std::string PlayOut(Story& story, int pick, int maxChoices = 6) {
    std::string transcript;
    for (int taken = 0;; ++taken) {
        while (story.canContinue()) {
            transcript += story.Continue();
            for (const auto& tag : story.currentTags()) transcript += "# " + tag + "\n";
        }
        const auto& choices = story.currentChoices();
        // The limit is checked after the lines have been collected, so the text that follows the
        // last choice taken is still included.
        if (choices.empty() || taken == maxChoices) return transcript;
        // With pick 2 and only two choices this gives index 1, the last.
        const int index = std::min<int>(pick, static_cast<int>(choices.size()) - 1);
        // `choices` refers to the story's own list, so the text is read before the choice is taken
        // and the list may change.
        transcript += "> " + choices[index].text + "\n";
        story.ChooseChoiceIndex(index);
    }
}

class StoryStateTest : public testing::Test {
protected:
    // Declared before `story` because members are built in this order: the story may already
    // report while it loads, and the handler writes here.
    std::vector<std::string> reports;
    Story story{ReadText(StoryFixture("state.json")),
                [this](const std::string& line) { reports.push_back(line); }};
};

// No Continue comes first, so the declared starting values must be in place as soon as the story
// is loaded.
TEST_F(StoryStateTest, GlobalsCanBeReadBeforeTheFirstLine) {
    EXPECT_EQ(story.GetVariable("coins"), Value(3));
    EXPECT_EQ(story.GetVariable("name"), Value("Ann"));
    EXPECT_EQ(story.GetVariable("rate"), Value(1.5));
    EXPECT_EQ(story.GetVariable("open"), Value(false));
    EXPECT_EQ(story.GetVariable("Mood").ToText(), "happy");
    EXPECT_TRUE(story.GetVariable("place").Is(Value::Type::DivertTarget));
    EXPECT_TRUE(reports.empty());
}

TEST_F(StoryStateTest, SetVariableChangesWhatTheStorySays) {
    ASSERT_TRUE(story.SetVariable("name", Value("Bo")));
    ASSERT_TRUE(story.SetVariable("coins", Value(9)));
    // The line is put together after the variables were set, so both it and its tag carry the new
    // name.
    EXPECT_EQ(story.Continue(), "Bo has 9 coins.\n");
    EXPECT_EQ(story.currentTags(), std::vector<std::string>{"CHAR:Bo:calm"});
}

TEST_F(StoryStateTest, UnknownGlobalsAreReportedNotInvented) {
    EXPECT_FALSE(story.SetVariable("coinz", Value(1)));
    EXPECT_TRUE(story.GetVariable("coinz").Is(Value::Type::Void));
    // The failed write and the failed read report once each. Neither counts as an error of the
    // story, which can go on.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("no global variable 'coinz'"), std::string::npos);
    EXPECT_FALSE(story.hasError());
}

TEST_F(StoryStateTest, ObserversHearEachChangeWithTheNewValue) {
    std::vector<Value> seen;
    story.ObserveVariable("coins", [&](const std::string& name, const Value& value) {
        EXPECT_EQ(name, "coins");
        seen.push_back(value);
    });
    story.SetVariable("coins", Value(5));
    // Setting the value it already has is no change, so observers hear nothing.
    story.SetVariable("coins", Value(5));
    while (story.canContinue()) story.Continue();
    story.ChooseChoiceIndex(1);  // Buy
    while (story.canContinue()) story.Continue();
    // One 5 from the two calls above, then 3 once the purchase has taken two coins.
    EXPECT_EQ(seen, (std::vector<Value>{Value(5), Value(3)}));
}

TEST(StoryObserverTest, ChangesUndoneByTheLineLookaheadAreNotHeard) {
    Story story(ReadText(StoryFixture("lookahead.json")));
    std::vector<Value> seen;
    story.ObserveVariable("x",
                          [&](const std::string&, const Value& value) { seen.push_back(value); });
    // To know that the line is complete the story runs on past its end, where x changes, and then
    // steps back. Until the next Continue, x must read 0 and the observer must have heard nothing.
    EXPECT_EQ(story.Continue(), "A 0\n");
    EXPECT_EQ(story.GetVariable("x"), Value(0));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(story.Continue(), "B 5\n");
    // The second step is heard once, with the value x holds at its end.
    EXPECT_EQ(seen, (std::vector<Value>{Value(7)}));
}

TEST_F(StoryStateTest, VisitCountsFollowTheFlow) {
    EXPECT_EQ(story.VisitCount("market"), 0);
    while (story.canContinue()) story.Continue();
    EXPECT_EQ(story.VisitCount("market"), 1);
    EXPECT_EQ(story.VisitCount("market.stall"), 1);
    story.ChooseChoiceIndex(2);  // Wait: a divert from inside the market back to it
    while (story.canContinue()) story.Continue();
    // Still 1: a divert from inside a container back to its start does not count as a new visit.
    EXPECT_EQ(story.VisitCount("market"), 1);
    story.ChooseChoiceIndex(0);  // Gossip: the thread diverts from outside into the market
    while (story.canContinue()) story.Continue();
    EXPECT_EQ(story.VisitCount("market"), 2);
    EXPECT_EQ(story.VisitCount("gossip"), 3);  // each pass through the market threads it in
    EXPECT_EQ(story.VisitCount("buy"), 0);
    // An unknown path gives 0 like a knot not yet visited, but only the unknown path is reported,
    // hence the single report below.
    EXPECT_EQ(story.VisitCount("no.such.knot"), 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("no container at path 'no.such.knot'"), std::string::npos);
}

TEST_F(StoryStateTest, ASavedStateContinuesExactlyAsTheOriginal) {
    story.Continue();
    const std::string atFirstLine = story.SaveState();
    while (story.canContinue()) story.Continue();
    story.ChooseChoiceIndex(1);  // Buy: a ref call, a random draw, a tunnel
    story.Continue();
    const std::string midStory = story.SaveState();
    // Recorded after midStory was saved, so it is what a story restored from that state has to
    // print.
    const std::string rest = PlayOut(story, 0);

    for (const std::string& saved : {atFirstLine, midStory}) {
        Story restored(ReadText(StoryFixture("state.json")));
        ASSERT_TRUE(restored.LoadState(saved));
        // Saving again right after loading must give the same text, which shows that nothing was
        // lost or changed on the way.
        EXPECT_EQ(restored.SaveState(), saved);
        // Only this state has a recorded continuation to compare with. The purchase leaves 3 - 2 =
        // 1 coin.
        if (saved == midStory) {
            EXPECT_EQ(PlayOut(restored, 0), rest);
            EXPECT_EQ(restored.GetVariable("coins"), Value(1));
        }
    }
}

TEST_F(StoryStateTest, ChoicesAndTagsComeBackWithTheState) {
    while (story.canContinue()) story.Continue();
    const auto choices = story.currentChoices();
    Story restored(ReadText(StoryFixture("state.json")));
    ASSERT_TRUE(restored.LoadState(story.SaveState()));
    ASSERT_EQ(restored.currentChoices().size(), choices.size());
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(restored.currentChoices()[i].text, choices[i].text);
    }
    EXPECT_EQ(restored.currentTags(), story.currentTags());
    // The original plays on too, so this comes last: it moves both stories away from the saved
    // point.
    EXPECT_EQ(PlayOut(restored, 0), PlayOut(story, 0));
}

TEST_F(StoryStateTest, ABrokenSaveIsRefusedAndTheStoryGoesOn) {
    const std::string before = story.SaveState();
    std::string wrongPath = before;
    // Swaps seven characters for seven, the quote included, so the save remains valid JSON but
    // names a container the story does not have. This one is refused only when its paths are
    // looked up.
    wrongPath.replace(wrongPath.find("\"market"), 7, "\"marxet");
    for (const std::string& bad : {std::string("{nope"), std::string("{}"), wrongPath}) {
        EXPECT_FALSE(story.LoadState(bad));
    }
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_NE(reports[2].find("cannot load saved state: divert target 'marxet' not found"),
              std::string::npos)
        << reports[2];
    // A refused save must change nothing, even one that fails late; otherwise the story would be
    // left half loaded.
    EXPECT_EQ(story.SaveState(), before);
    EXPECT_EQ(story.Continue(), "Ann has 3 coins.\n");
}

TEST(StorySeedTest, TheSeedDecidesRandomDrawsAndShuffles) {
    const std::string json = ReadText(StoryFixture("state.json"));
    const auto playWithSeed = [&](int seed) {
        Story story(json);
        story.Continue();
        // Seeded after the first line, so the draws and shuffles that follow depend on this seed.
        story.SeedRandom(seed);
        return PlayOut(story, 2, 5) + PlayOut(story, 1, 1) + PlayOut(story, 0, 3);
    };
    EXPECT_EQ(playWithSeed(3), playWithSeed(3));
    bool anyDifferent = false;
    // Two seeds may happen to give the same transcript, so seeds 4 to 9 are tried and one
    // difference from seed 3 is enough.
    for (int seed = 4; seed < 10; ++seed)
        anyDifferent = anyDifferent || playWithSeed(seed) != playWithSeed(3);
    EXPECT_TRUE(anyDifferent);
}

}  // namespace
}  // namespace satchel::story
