#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

namespace satchel {
namespace {

using Kind = InputCommand::Kind;

TEST(InputScriptTest, ReadsEveryCommandWithItsArgumentsAndLine) {
    std::string error;
    auto script = InputScript::Load(SATCHEL_FIXTURES "/input/every-command.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands();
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
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "demo", error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(InputScriptTest, MissingFileIsOneClearError) {
    std::string error;
    EXPECT_FALSE(InputScript::Load(SATCHEL_FIXTURES "/input/no-such-script.txt", error));
    EXPECT_NE(error.find("no-such-script.txt cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace satchel
