// The terminal player behind `satchel --play-story`.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/story/TerminalStoryPlayer.h"
#include "tests/engine/story/StoryTestFiles.h"

namespace satchel::story {
namespace {

// Plays fixture stories through the terminal player, with string streams in place of the console,
// and checks exit status, output and errors. Each test goes through Play, which resolves the
// fixture name, feeds the typed input and hands back the three results together. The cases run
// from a complete story, through input that ends early, to failures that must leave one line on
// the error stream.
struct Played {
    int status;
    std::string out;
    std::string err;
};

Played Play(const std::string& fixture, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = PlayStoryInTerminal(StoryFixture(fixture).string(), in, out, err);
    return Played{status, out.str(), err.str()};
}

TEST(TerminalStoryPlayerTest, PrintsLinesTagsAndChoicesAndEchoesPicks) {
    // The blank input line between the two picks is passed over: the expected output has no extra
    // prompt or echo for it.
    const Played played = Play("state.json", "1\n\n0\n");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(played.out,
              "Ann has 3 coins.\n# CHAR:Ann:calm\n"
              "[0] Gossip\n[1] Buy\n[2] Wait\n"
              "> 1\n"
              "\n"  // the space after "[Buy]" makes an empty line, as in the reference player
              "Bought. Left 1. Roll 6.\nA tunnel line.\n"
              "[0] Leave\n"
              "> 0\n"
              "\n"
              "-- end\n");
    EXPECT_EQ(played.err, "");
}

TEST(TerminalStoryPlayerTest, StopsWhenInputRunsOutAtAChoice) {
    // Input that ends at a choice counts as a normal stop, so the status stays 0 and "-- stop"
    // replaces "-- end".
    const Played played = Play("state.json", "");
    EXPECT_EQ(played.status, 0);
    EXPECT_TRUE(played.out.ends_with("[2] Wait\n-- stop\n")) << played.out;
}

TEST(TerminalStoryPlayerTest, ALineWithoutNewlineStillEndsItsLine) {
    // The name climbs out of the fixtures directory into the story directory beside it.
    const Played played = Play("../../story/done_end.json", "0\n");
    EXPECT_EQ(played.out, "First.\n[0] Bye\n[1] Stay\n> 0\nBye\n-- end\n");
}

TEST(TerminalStoryPlayerTest, BadInputIsOneLineOnErrorAndAFailingStatus) {
    // The first two cases fail while loading. The last two fail at the first choice, which offers
    // 0 to 2, so "seven" is no index and 9 is out of range.
    const struct {
        const char* fixture;
        const char* input;
        const char* expected;
    } cases[] = {
        {"missing.json", "", "cannot read"},
        {"broken.json", "", "bad JSON"},
        {"state.json", "seven\n", "not a choice index: 'seven'"},
        {"state.json", "9\n", "choice out of range"},
    };
    for (const auto& c : cases) {
        const Played played = Play(c.fixture, c.input);
        EXPECT_NE(played.status, 0) << c.fixture;
        EXPECT_EQ(std::count(played.err.begin(), played.err.end(), '\n'), 1) << played.err;
        EXPECT_NE(played.err.find(c.expected), std::string::npos) << played.err;
    }
}

}  // namespace
}  // namespace satchel::story
