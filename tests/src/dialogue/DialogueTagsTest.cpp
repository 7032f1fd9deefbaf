/*
 * Checks how the tags on a line of dialogue decide the speaker's name and the portraits. Each
 * table case sends one or more tagged lines straight to the presenter, without a story, and
 * compares the state left after the last one. A separate test covers two table entries for the
 * same character.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/src/dialogue/DialogueFixture.h"

namespace satchel {

namespace {

// The portrait table has Alice (plain and sad) and Bob (plain); the default slot is 2.
struct TagCase {
    const char* name;
    // An empty inner list is a line without tags, which is different from having no line at all.
    std::vector<std::vector<std::string>> lines;  // the tags of each line, in order
    std::string speaker;                          // the name shown after the last line
    // Must hold three entries, as the test indexes it from 0 to 2. An empty entry means the slot
    // is free and its picture hidden.
    std::vector<std::string> slots;               // who holds each of the three slots
    // Left empty, the picture is not checked.
    std::string sprite2;                          // the picture in slot 2 when it is shown
    // True when the log must hold the warning that the character was not found; a known character
    // with an unknown expression gives the same warning.
    bool warned = false;
};

void PrintTo(const TagCase& c, std::ostream* out) {
    *out << c.name;
}

class TagTable : public DialogueFixture, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagTable, ShowsTheNameAndPortraitsTheTagsAskFor) {
    const TagCase& c = GetParam();
    presenterObject->SetActive(true);
    // The lines follow each other without waiting for the typing, so the portraits and names of
    // earlier lines carry over into later ones.
    for (const auto& tags : c.lines) presenter->PrintContent("一句话。", tags);
    EXPECT_EQ(presenter->lastCharacterName, c.speaker);
    // No speaker means the name box is hidden, and its old text is then not compared.
    EXPECT_EQ(NameShown(), !c.speaker.empty());
    if (!c.speaker.empty()) EXPECT_EQ(nameText->text(), c.speaker);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Slot(i), c.slots[static_cast<size_t>(i)]) << "slot " << i;
        EXPECT_EQ(SlotShown(i), !c.slots[static_cast<size_t>(i)].empty()) << "slot " << i;
    }
    if (!c.sprite2.empty()) EXPECT_EQ(SlotSprite(2), c.sprite2);
    EXPECT_EQ(Log::ContainsAny("[InkManager] 警告：在配置列表中未找到角色"), c.warned);
}

// A portrait has one place at a time: Alice in slot 2 followed by POS:0 leaves slot 2 empty.
// Clearing frees only the last speaker's slot, so with Alice in 0 and Bob in 2, Alice stays.
// Within a single line the last CHAR tag wins, and spaces around a tag are ignored.
INSTANTIATE_TEST_SUITE_P(
    Tags, TagTable,
    ::testing::Values(
        TagCase{"CharWithoutExpressionTakesThePlainFace",
                {{"CHAR:Alice"}},
                "Alice",
                {"", "", "Alice"},
                "alice.png"},
        TagCase{"CharWithExpression",
                {{" CHAR:Alice:sad "}},
                "Alice",
                {"", "", "Alice"},
                "alice-sad.png"},
        TagCase{"MissingExpressionShowsTheNameWithoutPortrait",
                {{"CHAR:Alice:happy"}},
                "Alice",
                {"", "", ""},
                "",
                true},
        TagCase{"UnknownCharacterWarns", {{"CHAR:Nobody"}}, "Nobody", {"", "", ""}, "", true},
        TagCase{"AnUntaggedLineKeepsTheSpeakerInSlotZero",
                {{"CHAR:Bob", "POS:0"}, {}},
                "Bob",
                {"Bob", "", ""}},
        TagCase{"PosMovesThePortrait",
                {{"CHAR:Alice"}, {"CHAR:Alice", "POS:0"}},
                "Alice",
                {"Alice", "", ""}},
        TagCase{"AnotherCharacterTakesAHeldSlot",
                {{"CHAR:Alice"}, {"CHAR:Bob"}},
                "Bob",
                {"", "", "Bob"}},
        TagCase{"TwoSpeakersInTwoSlots",
                {{"CHAR:Alice", "POS:0"}, {"CHAR:Bob", "POS:2"}},
                "Bob",
                {"Alice", "", "Bob"}},
        TagCase{"ClearFreesThePreviousSpeakersSlot",
                {{"CHAR:Alice", "POS:0"}, {"CHAR:Bob", "POS:2"}, {"Clear"}},
                "",
                {"Alice", "", ""}},
        TagCase{"CharNoneClears", {{"CHAR:Bob"}, {"CHAR:None"}}, "", {"", "", ""}},
        TagCase{"CharNullClears", {{"CHAR:Bob"}, {"CHAR:NULL"}}, "", {"", "", ""}},
        TagCase{"LaterTagsWinAndUnknownOnesAreIgnored",
                {{"CHAR:Alice", "mood", "WHO:x", "CHAR:Bob"}},
                "Bob",
                {"", "", "Bob"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogueFixture, AnExpressionIsTracedAndTheFirstMatchingEntryWins) {
    // Appended after the fixture's own Alice entry, which also has "sad", so the earlier picture
    // must be the one shown.
    presenter->allExpressions.push_back({"Alice", {{"sad", "second.png"}}});
    presenterObject->SetActive(true);
    presenter->PrintContent("一句话。", {"CHAR:Alice:sad"});
    EXPECT_EQ(SlotSprite(2), "alice-sad.png");
    EXPECT_TRUE(Log::Contains("表情: sad"));
}

}  // namespace

}  // namespace satchel
