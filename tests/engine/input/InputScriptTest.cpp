/*
 * Checks the script parser alone, without playing anything. A good file must become a list of
 * commands with their arguments and source lines; a bad line or an unreadable file must fail as a
 * whole, with one message that gives the place and the reason. Parse takes text and a source name
 * for its messages, Load takes a path, and both return a Result whose Ok() is checked before
 * Value() or Error() is read.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

namespace satchel {
namespace {

using Kind = InputCommand::Kind;

TEST(InputScriptTest, ReadsEveryCommandWithItsArgumentsAndLine) {
    Result<InputScript> script = InputScript::Load(SATCHEL_FIXTURES "/input/every-command.txt");
    ASSERT_TRUE(script.Ok()) << script.Error();
    const auto& c = script.Value().commands();
    ASSERT_EQ(c.size(), 17u);

    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(c[0].amount, 0.5f);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::Frames);
    EXPECT_EQ(c[1].count, 3);
    EXPECT_EQ(c[2].kind, Kind::Key);
    EXPECT_EQ(c[2].key, Key::W);
    EXPECT_EQ(c[2].line, 5);
    EXPECT_EQ(c[3].kind, Kind::Down);
    EXPECT_EQ(c[3].key, Key::KeypadEnter);
    EXPECT_EQ(c[4].kind, Kind::Up);
    EXPECT_EQ(c[4].key, Key::KeypadEnter);
    EXPECT_EQ(c[5].kind, Kind::Tap);
    EXPECT_EQ(c[5].position, Vec2(960, 540));
    EXPECT_EQ(c[6].kind, Kind::Press);
    EXPECT_EQ(c[7].kind, Kind::Move);
    EXPECT_EQ(c[7].position, Vec2(30.5f, 40));
    EXPECT_EQ(c[8].kind, Kind::Release);
    EXPECT_EQ(c[9].kind, Kind::Drag);
    EXPECT_EQ(c[9].position, Vec2(100, 200));
    EXPECT_EQ(c[9].target, Vec2(300, 400));
    // The shared fields change meaning with the kind: amount is seconds for a wait or drag but the
    // wheel's movement for a scroll, and count is frames or a finger.
    EXPECT_FLOAT_EQ(c[9].amount, 0.25f);
    EXPECT_EQ(c[10].kind, Kind::Click);
    EXPECT_EQ(c[10].text, "Ink Dialogue Manager");
    EXPECT_EQ(c[11].kind, Kind::Touch);
    EXPECT_EQ(c[11].count, 1);
    EXPECT_EQ(c[11].touchAction, InputCommand::TouchAction::Press);
    EXPECT_EQ(c[12].touchAction, InputCommand::TouchAction::Move);
    EXPECT_EQ(c[13].touchAction, InputCommand::TouchAction::Release);
    EXPECT_EQ(c[13].position, Vec2(7, 8));
    EXPECT_EQ(c[14].kind, Kind::Scroll);
    EXPECT_FLOAT_EQ(c[14].amount, -2.0f);
    EXPECT_EQ(c[15].kind, Kind::Screenshot);
    EXPECT_EQ(c[15].text, "shots/menu.png");
    EXPECT_EQ(c[16].kind, Kind::Quit);
    EXPECT_EQ(c[16].line, 19);
}

TEST(InputScriptTest, BadLinesStopWithTheirNumberAndReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Keywords are case-sensitive, comments and blank lines count towards the line number, and nan
    // and inf are refused as numbers. Control bytes and 0xFF come back as \x and two hex digits,
    // so byte 0x07 is spelled out as \x07 in the message. In the literals a \x escape swallows
    // every hex digit after it, so the byte order mark has to be followed by a letter past f, as
    // in quit.
    const Case cases[] = {
        {"wait 1\njump 3\n", "demo line 2: unknown command 'jump'"},
        {"# keys\n\nkey Enter\n", "demo line 3: unknown key 'Enter'"},
        {"down\n", "demo line 1: expected 'down K', got 'down'"},
        {"tap 10\n", "demo line 1: expected 'tap X Y', got 'tap 10'"},
        {"wait -1\n", "demo line 1: expected 'wait S', got 'wait -1'"},
        {"frames 2.5\n", "demo line 1: expected 'frames N', got 'frames 2.5'"},
        {"touch 0 hold 1 2\n",
         "demo line 1: expected 'touch I press|move|release X Y', got "
         "'touch 0 hold 1 2'"},
        {"quit now\n", "demo line 1: expected 'quit', got 'quit now'"},
        {"Wait 1\n", "demo line 1: unknown command 'Wait'"},
        {"tap nan nan\n", "demo line 1: expected 'tap X Y', got 'tap nan nan'"},
        {"scroll inf\n", "demo line 1: expected 'scroll DY', got 'scroll inf'"},
        {"drag 1 2 3 4 inf\n",
         "demo line 1: expected 'drag X1 Y1 X2 Y2 S', got 'drag 1 2 3 4 inf'"},
        {"wait -nan\n", "demo line 1: expected 'wait S', got 'wait -nan'"},
        {"\xEF\xBB\xBFquit\nwait x\n", "demo line 2: expected 'wait S', got 'wait x'"},
        {"key \x1b[2J\xff\n", "demo line 1: unknown key '\\x1B[2J\\xFF'"},
        {"jump\x07\n", "demo line 1: unknown command 'jump\\x07'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Result<InputScript> script = InputScript::Parse(c.text, "demo");
        ASSERT_FALSE(script.Ok());
        EXPECT_EQ(script.Error(), c.error);
    }
}

TEST(InputScriptTest, LongBadLineIsCutInTheMessage) {
    std::string line = "click " + std::string(500, 'x') + " extra";
    // quit takes no arguments, so this line of 517 characters is refused, and the message quotes
    // only its beginning.
    Result<InputScript> script = InputScript::Parse("quit " + line, "demo");
    ASSERT_FALSE(script.Ok());
    EXPECT_LT(script.Error().size(), 200u);
    EXPECT_TRUE(script.Error().ends_with("...'")) << script.Error();
}

TEST(InputScriptTest, ScriptStartingWithAByteOrderMarkIsRead) {
    Result<InputScript> script = InputScript::Parse("\xEF\xBB\xBFwait 1\nquit\n", "demo");
    // Left in place, the three mark bytes would become part of the first word and make wait an
    // unknown command.
    ASSERT_TRUE(script.Ok()) << script.Error();
    EXPECT_EQ(script.Value().commands().size(), 2u);
}

TEST(InputScriptTest, FileThatCannotBeReadIsOneClearError) {
    struct Case {
        const char* path;
        const char* reason;
    };
    // A directory gets past the open and fails on the read, hence the different reason.
    const Case cases[] = {
        {SATCHEL_FIXTURES "/input/no-such-script.txt", "no-such-script.txt: cannot open"},
        {SATCHEL_FIXTURES "/input", "input: cannot read: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Result<InputScript> script = InputScript::Load(c.path);
        ASSERT_FALSE(script.Ok());
        EXPECT_NE(script.Error().find(c.reason), std::string::npos) << script.Error();
        EXPECT_EQ(script.Error().find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace satchel
