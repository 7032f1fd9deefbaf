// Integer arithmetic at the edges of 64 bits, and stories that would grow without end: each
// ends in a story error (or the reference player's result), never in a crash or a hang.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/story/Story.h"

namespace satchel::story {
namespace {

// A story that prints the value its evaluation leaves, with list L = a, b, c.
std::string Printing(const std::string& evaluation) {
    // The evaluation runs between "ev" and "/ev", "out" prints the value it leaves, and the
    // newline completes the line so that Continue can return it. In the raw string the \n stays a
    // JSON escape. The list values 1 to 3 are what the shifting cases add to and subtract from.
    return R"({"inkVersion":21,"root":[["ev",)" + evaluation +
           R"(,"out","/ev","\n","end",null],"done",null],"listDefs":{"L":{"a":1,"b":2,"c":3}}})";
}

// Exactly one of `printed` and `error` is set in each case. An empty `printed` is not the same as
// null: it expects a blank line, as an empty list prints.
struct Sum {
    const char* name;
    const char* evaluation;
    const char* printed;  // the line printed, or null when the story stops with `error`
    const char* error;
};

// Found by gtest through the argument's type and used by PrintToStringParamName to name the tests,
// so names must be unique and made of letters, digits and underscores.
void PrintTo(const Sum& sum, std::ostream* out) {
    *out << sum.name;
}

class StoryArithmeticTest : public testing::TestWithParam<Sum> {};

TEST_P(StoryArithmeticTest, GivesTheResultOrAStoryError) {
    const Sum& sum = GetParam();
    std::vector<std::string> lines;
    Story story(Printing(sum.evaluation), [&](const std::string& line) { lines.push_back(line); });
    std::string printed = story.Continue();
    if (sum.printed != nullptr) {
        EXPECT_EQ(printed, std::string(sum.printed) + "\n");
        // The message is built only when the expectation fails, and then there is at least one
        // line, so lines[0] exists.
        EXPECT_TRUE(lines.empty()) << lines[0];
    } else {
        // An assertion, since the checks below read lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string("story error: ") + sum.error), std::string::npos)
            << lines[0];
        EXPECT_TRUE(story.hasError());
    }
}

// 4611686018427387904 is 2^62, so doubling it lands one past the largest value. The smallest value
// divided by -1 would be 2^63, which does not fit either, yet its remainder is simply 0. Division
// rounds down, so -7 / 2 is -4, while the remainder keeps the sign of -7. The range 0 to
// 9007199254740991 holds 2^53 numbers, already too many. 4294967297 is 2^32 + 1: cut to 32 bits it
// would shift the list by one and print "b" instead of nothing.
INSTANTIATE_TEST_SUITE_P(
    EdgesOf64Bits, StoryArithmeticTest,
    testing::Values(
        Sum{"LargestPlusOne", R"(9223372036854775807,1,"+")", nullptr,
            "integer overflow in 9223372036854775807 + 1"},
        Sum{"SmallestMinusOne", R"(-9223372036854775808,1,"-")", nullptr, "integer overflow"},
        Sum{"ProductTooLarge", R"(4611686018427387904,2,"*")", nullptr, "integer overflow"},
        Sum{"SmallestNegated", R"(-9223372036854775808,"_")", nullptr, "integer overflow"},
        Sum{"SmallestDividedByMinusOne", R"(-9223372036854775808,-1,"/")", nullptr,
            "integer overflow"},
        Sum{"SmallestModuloMinusOne", R"(-9223372036854775808,-1,"%")", "0", nullptr},
        Sum{"QuotientRoundsDown", R"(-7,2,"/")", "-4", nullptr},
        Sum{"RemainderTakesTheDividendsSign", R"(-7,2,"%")", "-1", nullptr},
        Sum{"PowerThatFits", R"(2,62,"POW")", "4611686018427387904", nullptr},
        Sum{"PowerTooLarge", R"(2,64,"POW")", nullptr, "integer overflow"},
        Sum{"IntOfAHugeFloat", R"(1e300,"INT")", nullptr, "INT of 1e+300 does not fit an integer"},
        Sum{"RandomOverTheFullRange", R"(-9223372036854775808,9223372036854775807,"rnd")", nullptr,
            "RANDOM was called with a range that exceeds"},
        Sum{"RandomJustTooWide", R"(0,9007199254740991,"rnd")", nullptr,
            "RANDOM was called with a range that exceeds"},
        Sum{"ListShiftedBy2To32PlusOne", R"({"list":{"L.a":1}},4294967297,"+")", "", nullptr},
        Sum{"ListShiftedDownByTheSmallest", R"({"list":{"L.a":1}},-9223372036854775808,"-")", "",
            nullptr},
        Sum{"ListShiftedByOne", R"({"list":{"L.a":1}},1,"+")", "b", nullptr}),
    testing::PrintToStringParamName());

// `json` is an owned string because Nested builds some of the stories at run time. `error` is only
// a part of the report, which may say more around it.
struct Runaway {
    const char* name;
    std::string json;
    const char* error;
};

void PrintTo(const Runaway& runaway, std::ostream* out) {
    *out << runaway.name;
}

// Wraps the text in `levels` containers, each closed by the null that ends a container. Two levels
// give [["^deep",null],null]. All closers are alike, so they can be appended in any order.
std::string Nested(int levels) {
    std::string open;
    std::string close;
    for (int i = 0; i < levels; ++i) {
        open += "[";
        close += ",null]";
    }
    return R"({"inkVersion":21,"root":[)" + open + R"("^deep")" + close + R"(,"done",null]})";
}

class StoryBoundsTest : public testing::TestWithParam<Runaway> {};

TEST_P(StoryBoundsTest, StopsWithOneStoryError) {
    std::vector<std::string> lines;
    Story story(GetParam().json, [&](const std::string& line) { lines.push_back(line); });
    // The cap of three turns keeps the test finite even if the story never stops. A story refused
    // while loading cannot continue and skips the loop.
    for (int turn = 0; turn < 3 && story.canContinue(); ++turn) story.Continue();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(GetParam().error), std::string::npos) << lines[0];
    EXPECT_TRUE(story.hasError());
    EXPECT_FALSE(story.canContinue());
}

// The recursion and the threads lead a container back into itself, directly or through a choice's
// text. The doubling story starts with the two bytes "ab" and sets s to s + s on each pass: 15
// passes reach 65536 bytes, which is still allowed, and the 16th goes over. The nested stories are
// far past 256 levels, deep enough to exhaust the stack of a reader that recursed without a limit.
INSTANTIATE_TEST_SUITE_P(
    Growth, StoryBoundsTest,
    testing::Values(
        Runaway{
            "EndlessRecursion",
            R"js({"inkVersion":21,"root":[["ev",{"f()":"0"},"/ev","done",null],"done",null]})js",
            "more than 512 nested tunnel and function calls"},
        Runaway{"ThreadsForkingThemselves",
                R"({"inkVersion":21,"root":[["thread",{"->":"0"},"done",null],"done",null]})",
                "more than 128 threads at once"},
        Runaway{
            "ChoiceTextCallingAFunctionThatThreadsBackIntoItsKnot",
            R"js({"inkVersion":21,"root":[[{"->":"knot"},["done",{"#n":"g-0"}],null],"done",)js"
            R"js({"knot":[["ev","str",{"f()":"f"},"out","/str","/ev",{"*":"knot.0.c","flg":4},)js"
            R"js({"c":["^Went","\n","done",null]}],"done",null],)js"
            R"js("f":["thread",{"->":"knot"},"ev",1,"/ev","~ret",null]}]})js",
            "more than 128 threads at once"},
        Runaway{"StringDoubling",
                R"({"inkVersion":21,"root":[["ev","str","^ab","/str",{"VAR=":"s","re":true},)"
                R"("/ev",["ev",{"VAR?":"s"},{"VAR?":"s"},"+",{"VAR=":"s","re":true},"/ev",)"
                R"({"->":"0.6"},null],null],"done",{"global decl":["ev","str","^","/str",)"
                R"({"VAR=":"s"},"/ev","end",null]}]})",
                "a string longer than 65536 bytes"},
        Runaway{"Nested20000Levels", Nested(20'000), "nested more than 256 levels deep"},
        Runaway{"Nested100000Levels", Nested(100'000), "nested more than 256 levels deep"}),
    testing::PrintToStringParamName());

// The story appends "more " and diverts back to its own start. With no newline the line never
// completes, so Continue has to give up by itself.
TEST(StoryRunawayTest, ALineThatKeepsGrowingIsStoppedByTimeLongBeforeTheStepLimit) {
    std::vector<std::string> lines;
    const std::string json = R"({"inkVersion":21,"root":[["^more ",{"->":"0"},null],"done",null]})";
    Story story(json, [&](const std::string& line) { lines.push_back(line); });
    story.Continue();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    ASSERT_NE(line.find("loops without printing a line"), std::string::npos) << line;
    // Each step of this story costs more than the last, so the step limit alone would take
    // seconds; the time limit stops it well before.
    const std::string after = "no line after ";
    // Reads the step count out of the report: stol takes the digits right after the phrase and
    // stops at the first other character.
    const long steps = std::stol(line.substr(line.find(after) + after.size()));
    EXPECT_LT(steps, 1'000'000) << line;
}

}  // namespace
}  // namespace satchel::story
