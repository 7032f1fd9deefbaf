/*
 * Checks the path from text to typed records and back: printing, parsing with error positions,
 * fitting values into record fields, and rotated saves that fall back to an older copy. Failures
 * come back as a Result whose message names the source, and the tests compare those messages
 * because they tell the user where a file is broken. Two small records stand for the two kinds of
 * field list: one that requires its keys and one that fills missing keys from defaults.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/JsonRecord.h"
#include "tests/engine/io/TemporaryFolder.h"

namespace satchel {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Its keys are all required, so its tests also cover what is reported when one is missing or has
// the wrong type.
struct StoredItem {
    std::string itemName;
    int positionX = 0;
    int positionY = 0;
    bool isRotated = false;
    bool operator==(const StoredItem&) const = default;
};
// The field order here is the key order in the written file, and decides which missing key is
// reported first.
SATCHEL_JSON_RECORD(StoredItem, itemName, positionX, positionY, isRotated)

struct SaveHeader {
    std::string lastSaveTimeStr;
    int64_t lastSaveTimeTicks = 0;
    // A default other than zero: a key missing from the file leaves the member initializer's
    // value, 1, in place.
    int currentLocationId = 1;
    std::vector<StoredItem> items;
    bool operator==(const SaveHeader&) const = default;
};
// Unlike StoredItem, a missing key is no error here, so saves lacking some of these fields still
// load.
SATCHEL_JSON_RECORD_WITH_DEFAULTS(SaveHeader, lastSaveTimeStr, lastSaveTimeTicks, currentLocationId,
                                  items)

const std::string FixtureFolder = SATCHEL_FIXTURES "/io/";

TEST(JsonTest, PrintsKeysInInsertionOrderIndentedByFourWithChineseUnescaped) {
    nlohmann::ordered_json value;
    // "zeta" goes in before "alpha" so that sorted output would fail the comparison.
    value["zeta"] = 1;
    value["alpha"]["名字"] = "星期一";
    // A braced list becomes a JSON array because its elements are not pairs starting with a
    // string.
    value["list"] = {1, 2};
    value["mid"] = true;
    EXPECT_EQ(Json::Print(value),
              "{\n"
              "    \"zeta\": 1,\n"
              "    \"alpha\": {\n"
              "        \"名字\": \"星期一\"\n"
              "    },\n"
              "    \"list\": [\n"
              "        1,\n"
              "        2\n"
              "    ],\n"
              "    \"mid\": true\n"
              "}");
}

TEST(JsonTest, RecordRoundTripsThroughAFileInDeclarationOrder) {
    TemporaryFolder folder;
    const SaveHeader header{
        "2024-06-10 星期一 13:45:30", 638536239300000000, 2, {{"急救包", 1, 0, true}}};
    ASSERT_TRUE(Json::WriteRecord(folder / "game-save.json", header).Ok());
    // The file ends in a newline, which Json::Print does not add by itself.
    EXPECT_EQ(Files::ReadAll(folder / "game-save.json").Value(),
              "{\n"
              "    \"lastSaveTimeStr\": \"2024-06-10 星期一 13:45:30\",\n"
              "    \"lastSaveTimeTicks\": 638536239300000000,\n"
              "    \"currentLocationId\": 2,\n"
              "    \"items\": [\n"
              "        {\n"
              "            \"itemName\": \"急救包\",\n"
              "            \"positionX\": 1,\n"
              "            \"positionY\": 0,\n"
              "            \"isRotated\": true\n"
              "        }\n"
              "    ]\n"
              "}\n");
    Result<SaveHeader> read = Json::ReadRecord<SaveHeader>(folder / "game-save.json");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value(), header);
}

TEST(JsonTest, ReadersAcceptAnyWhitespace) {
    const StoredItem expected{"急救包", 1, 2, true};
    Result<StoredItem> spaced = Json::ReadRecord<StoredItem>(FixtureFolder + "spaced.json");
    ASSERT_TRUE(spaced.Ok()) << spaced.Error();
    EXPECT_EQ(spaced.Value(), expected);
    // The second argument is only the name used in error messages; no file called "compact" is
    // opened.
    Result<StoredItem> compact = Json::ParseRecord<StoredItem>(
        R"({"itemName":"急救包","positionX":1,"positionY":2,"isRotated":true})", "compact");
    ASSERT_TRUE(compact.Ok()) << compact.Error();
    EXPECT_EQ(compact.Value(), expected);
}

TEST(JsonTest, MalformedFileReportsItsNameAndPosition) {
    // The column counts characters: the three Chinese characters before the fault count once.
    Result<nlohmann::ordered_json> parsed = Json::ReadFile(FixtureFolder + "malformed.json");
    ASSERT_FALSE(parsed.Ok());
    EXPECT_THAT(parsed.Error(),
                AllOf(HasSubstr("malformed.json: malformed JSON at line 3, column 54: "),
                      HasSubstr("unexpected string literal")));
}

TEST(JsonTest, MalformedTextReportsLineAndColumn) {
    struct Case {
        const char* text;
        const char* position;
    };
    const Case cases[] = {
        {"", "line 1, column 1"},
        {"[1, 2", "line 1, column 6"},
        {"{\"名字\": 1,\n\"b\" x}", "line 2, column 5"},
        {"{\"a\": 1,}\n", "line 1, column 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Result<nlohmann::ordered_json> parsed = Json::Parse(c.text, "page.json");
        ASSERT_FALSE(parsed.Ok());
        EXPECT_THAT(parsed.Error(),
                    HasSubstr(std::string("page.json: malformed JSON at ") + c.position + ": "));
    }
}

TEST(JsonTest, NumberTooLargeForADoubleIsAReportedError) {
    struct Case {
        std::string text;
        const char* position;
    };
    // The position is where the number begins, not where it ends: after two spaces the minus sign
    // of -1e999 is column 3. The 400 nines show that plain digits without an exponent overflow in
    // the same way.
    const Case cases[] = {
        {"1e400", "line 1, column 1"},
        {"{\"money\":\n  -1e999}", "line 2, column 3"},
        {"[" + std::string(400, '9') + "]", "line 1, column 2"},
    };
    for (const Case& c : cases) {
        // Cuts the 400-digit row down to a readable trace.
        SCOPED_TRACE(c.text.substr(0, 20));
        Result<nlohmann::ordered_json> parsed = Json::Parse(c.text, "page.json");
        ASSERT_FALSE(parsed.Ok());
        EXPECT_THAT(parsed.Error(),
                    AllOf(HasSubstr(std::string("page.json: malformed JSON at ") + c.position),
                          HasSubstr("number overflow")));
    }
}

TEST(JsonTest, RecordThatDoesNotFitNamesItsSource) {
    // itemName is present, so positionX, next in the field list, is the first key found missing.
    EXPECT_EQ(Json::ParseRecord<StoredItem>(R"({"itemName": "a"})", "page.json").Error(),
              "page.json: key 'positionX' not found");
    EXPECT_THAT(
        Json::ParseRecord<StoredItem>(
            R"({"itemName": 5, "positionX": 1, "positionY": 2, "isRotated": true})", "page.json")
            .Error(),
        AllOf(HasSubstr("page.json: "), HasSubstr("type must be string")));
}

// Converting such a number to an integer field would be undefined behaviour or wrap silently.
TEST(JsonTest, ANumberThatDoesNotFitAnIntegerFieldIsAReportedError) {
    // A whole value such as 3.0 is accepted, a fraction is not. The bounds are those of a 32-bit
    // int: -2147483648 still fits, while 2147483648.0 is one past the maximum.
    // 18446744073709551615 is 2^64 - 1, which a plain conversion would turn into -1.
    const struct {
        const char* positionX;
        bool fits;
    } cases[] = {{"3", true},           {"3.0", true},           {"2.5", false},
                 {"1e77", false},       {"-1e77", false},        {"5000000000", false},
                 {"-2147483648", true}, {"2147483648.0", false}, {"18446744073709551615", false}};
    for (const auto& c : cases) {
        // Only positionX varies between rows, so a refusal has to name that key.
        std::string text = std::string(R"({"itemName": "a", "positionX": )") + c.positionX +
                           R"(, "positionY": 0, "isRotated": false})";
        Result<StoredItem> read = Json::ParseRecord<StoredItem>(text, "page.json");
        EXPECT_EQ(read.Ok(), c.fits) << c.positionX;
        if (!c.fits) EXPECT_THAT(read.Error(), HasSubstr("'positionX'")) << c.positionX;
    }
    // The same check must hold for 64-bit fields and for records with defaults: the key is
    // present, so an unusable value is an error and does not fall back to 0.
    Result<SaveHeader> ticks =
        Json::ParseRecord<SaveHeader>(R"({"lastSaveTimeTicks": 1e300})", "page.json");
    EXPECT_FALSE(ticks.Ok());
}

TEST(JsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Result<SaveHeader> header =
        Json::ParseRecord<SaveHeader>(R"({"currentLocationId": 2, "money": 40})", "save");
    ASSERT_TRUE(header.Ok()) << header.Error();
    // currentLocationId comes from the text, the other fields keep their defaults, and "money"
    // leaves no trace.
    EXPECT_EQ(header.Value(), (SaveHeader{"", 0, 2, {}}));
}

TEST(JsonTest, RotatedRecordFallsBackPastAMalformedCopy) {
    TemporaryFolder folder;
    RotatedFile save(folder / "game-save.json");
    const SaveHeader older{"2024-06-10 13:45:30", 1, 1, {}};
    ASSERT_TRUE(Json::SaveRecord(save, older).Ok());
    // The second save moves the older record to version 1, the copy the fallback has to find.
    ASSERT_TRUE(Json::SaveRecord(save, SaveHeader{"later", 2, 2, {}}).Ok());
    // Overwrites the newest copy directly, without rotating, with text that breaks off inside a
    // string. It has 24 characters, so the error is reported at column 25.
    ASSERT_TRUE(Files::WriteAll(save.Path(), "{\"lastSaveTimeStr\": \"lat").Ok());

    Result<RecoveredRecord<SaveHeader>> loaded = Json::LoadRecord<SaveHeader>(save);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded.Value().record, older);
    // The warning names both the copy that was used and the reason the newest one was passed over.
    EXPECT_THAT(loaded.Value().warning,
                AllOf(HasSubstr(save.VersionPath(1).string()),
                      HasSubstr(save.Path().string() + ": malformed JSON at line 1, column 25")));
}

TEST(JsonTest, RotatedRecordFallsBackPastANumberTooLargeForADouble) {
    TemporaryFolder folder;
    RotatedFile save(folder / "game-save.json");
    const SaveHeader older{"2024-06-10 13:45:30", 1, 1, {}};
    ASSERT_TRUE(Json::SaveRecord(save, older).Ok());
    ASSERT_TRUE(Json::SaveRecord(save, SaveHeader{"later", 2, 2, {}}).Ok());
    // This copy is complete and properly closed; the number alone makes it unreadable, and loading
    // has to treat that like broken syntax and go on to the older copy.
    ASSERT_TRUE(Files::WriteAll(save.Path(), "{\"lastSaveTimeTicks\": 1e400}").Ok());

    Result<RecoveredRecord<SaveHeader>> loaded = Json::LoadRecord<SaveHeader>(save);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded.Value().record, older);
    EXPECT_THAT(loaded.Value().warning, HasSubstr("number overflow"));
}

}  // namespace
}  // namespace satchel
