/*
 * Runs the content checker over sound folders and over deliberately broken ones, and compares its
 * report with the exact text expected. For a broken case the fixture folder is copied to a
 * temporary place, one function damages the copy, and the checker must fail with just the listed
 * lines in the listed order. The sound cases also read GameContent afterwards, because a check
 * leaves the loaded content there. The fixture's wording matters as much as its data, since the
 * edits find their place by searching the raw JSON text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/content/ContentCheck.h"
#include "src/content/GameContent.h"

namespace satchel {
namespace {

namespace fs = std::filesystem;

// SATCHEL_FIXTURES is a string literal joined to the rest at compile time. The tests only read
// this folder; damage is done to copies.
const fs::path kSoundContent = SATCHEL_FIXTURES "/inventory/content";

// The scenes the fixture's destinations go to.
bool FixtureScene(std::string_view scene) {
    // Passed to the checker as its source of scene names, so a destination with another scene,
    // such as 'Attic', is reported.
    return scene == "Cellar" || scene == "Vault";
}

std::string ReadText(const fs::path& file) {
    // Binary mode keeps the bytes of pictures unchanged. A file that cannot be opened reads as
    // empty text.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& file, const std::string& text) {
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the checker reads it.
    std::ofstream(file, std::ios::binary) << text;
}

/// Replaces the one occurrence of `from` in the file.
void Edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    // The first match is taken, so `from` must hold enough context to pick the intended entry. If
    // it is not found, the test fails and the file stays as it was.
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    WriteText(file, text.replace(at, from.size(), to));
}

/// The coin's icon path in the catalogue becomes `path`.
void PointCoinIconAt(const fs::path& folder, const std::string& path) {
    // The path is put into the JSON as it stands, so it must not hold quotes or backslashes that
    // need escaping.
    Edit(folder / "items.json", "\"art/coin.png\"", "\"" + path + "\"");
}

/// A PNG signature and header claiming a picture of the given size, and nothing more.
std::string PngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    // The length is given because the text contains zero bytes, which would otherwise end it
    // early. The 16 bytes are the 8-byte signature, the 4-byte chunk length (13) and the chunk's
    // name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t side : {width, height}) {
        // PNG stores numbers with the highest byte first: 100000 is 0x000186A0 and is written as
        // 00 01 86 A0.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift);
    }
    // Bit depth 8 and colour type 6 (RGBA), then zeros for compression, filter and interlace. With
    // the two sides before them these make up the 13 bytes announced above.
    bytes += std::string("\x08\x06\0\0\0", 5);
    // Zeros fill the checksum's place and no pixel data follows, so a report about the size can
    // only come from the header.
    return bytes + std::string(4, '\0');
}

// One way to damage the content and the full report it must cause. The name also becomes part of a
// folder name and of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BrokenContentCase {
    const char* name;
    std::function<void(const fs::path& folder)> breakIt;
    std::vector<std::string> problems;  // "{dir}" stands for the folder checked
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const BrokenContentCase& c, std::ostream* out) {
    *out << c.name;
}

// Gives each case its own copy of the sound content, so cases can run in any order or side by side
// without seeing each other's damage.
class BrokenContentTest : public ::testing::TestWithParam<BrokenContentCase> {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart, and the case name
        // keeps cases within one process apart.
        folder = fs::temp_directory_path() /
                 ("satchel-content-" + std::to_string(::getpid()) + "-" + GetParam().name);
        // Clears what an interrupted run with the same process id may have left; it does nothing
        // when the folder is absent.
        fs::remove_all(folder);
        fs::copy(kSoundContent, folder, fs::copy_options::recursive);
    }
    // Links are removed without being followed. This matters for the case that links to the
    // temporary directory, which itself contains this folder.
    void TearDown() override { fs::remove_all(folder); }
    std::string Expected() const {
        std::string lines;
        // Taken by value, because the placeholder is replaced in the line and the parameter has to
        // stay unchanged.
        for (std::string line : GetParam().problems) {
            // Repeats until no placeholder is left in the line; 5 is the length of "{dir}".
            for (size_t at; (at = line.find("{dir}")) != std::string::npos;)
                line.replace(at, 5, folder.string());
            lines += line + "\n";
        }
        return lines;
    }
    fs::path folder;
};

TEST(ContentCheckTest, SoundContentPassesAndIsWhatTheGamePlaysWith) {
    std::ostringstream out;
    EXPECT_TRUE(ContentCheck::Run(kSoundContent, out, FixtureScene));
    // A sound folder produces no output at all, not even a summary.
    EXPECT_EQ(out.str(), "");
    // Nothing in this test loads content apart from the check above, so these reads show what that
    // check left in GameContent.
    const DestinationList& places = GameContent::Destinations();
    ASSERT_EQ(places.destinations.size(), 2u);
    EXPECT_EQ(places.LootTableOf("Vault", "body"), "Pouch");
    EXPECT_EQ(places.HighRiskScenes(), std::vector<std::string>{"Vault"});
    // A chest kind the content does not name for its map is an error, and draws nothing.
    Log::ClearCapture();
    EXPECT_EQ(places.LootTableOf("Cellar", "body"), "");
    EXPECT_TRUE(Log::ContainsAny("地图 'Cellar' 没有为 'body' 指定战利品表"));
    EXPECT_TRUE(GameContent::Items().database.GetItemByName("Pistol")->weaponModelTemplate);
    // Fatal on purpose: the lines below index entry 2, which must exist.
    ASSERT_EQ(GameContent::Loadout().size(), 3u);
    EXPECT_EQ(GameContent::Loadout()[2].itemName, "Coin");
    EXPECT_EQ(GameContent::Loadout()[2].grid, PlayerGrid::ChestRig);
    EXPECT_TRUE(GameContent::Loadout()[2].rotated);
}

TEST(ContentCheckTest, ShippedAssetsAreSound) {
    std::ostringstream out;
    // The scenes are the program's to know: `satchel --check-data` checks them.
    EXPECT_TRUE(ContentCheck::Run(SATCHEL_SOURCE_DIR "/assets", out, {})) << out.str();
    // A lower bound, so new items can be added without touching this test.
    EXPECT_GE(GameContent::Items().database.allItems.size(), 40u);
    EXPECT_FALSE(GameContent::Loadout().empty());
}

TEST_P(BrokenContentTest, EachFaultIsOneLineNamingFileEntryAndField) {
    // A failed ASSERT inside the function returns only from there: the check below still runs, but
    // the test is already marked as failed.
    GetParam().breakIt(folder);
    std::ostringstream out;
    EXPECT_FALSE(ContentCheck::Run(folder, out, FixtureScene));
    // The whole output is compared, so an extra line, a missing one or a different order fails as
    // well.
    EXPECT_EQ(out.str(), Expected());
}

// The placeholder stays in the text because the folder is not known when the cases are built;
// Expected() fills it in. ("value", 2, "given more than once") gives "field 'value' in
// {dir}/items.json at items[2]: given more than once".
std::string ItemsLine(const std::string& field, int index, const std::string& reason) {
    return "field '" + field + "' in {dir}/items.json at items[" + std::to_string(index) +
           "]: " + reason;
}

// In the fixture, index 0 is the Cellar and index 1 is the Vault.
std::string DestinationLine(const std::string& field, int index, const std::string& reason) {
    return "field '" + field + "' in {dir}/destinations.json at destinations[" +
           std::to_string(index) + "]: " + reason;
}

// The list here is also called items, but it is the loadout's own: 0 is the Pistol, 1 the Box and
// 2 the Coin.
std::string LoadoutLine(const std::string& field, int index, const std::string& reason) {
    return "field '" + field + "' in {dir}/loadout.json at items[" + std::to_string(index) +
           "]: " + reason;
}

// Each case makes one kind of damage, but one fault may earn several lines: a missing face.png is
// reported for both expressions that use it and again for the schedule's character.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContentTest,
    ::testing::Values(
        BrokenContentCase{"RenamedPistolLeavesTheLoadoutUnarmed",
                          [](const fs::path& f) {
                              // The catalogue stays valid under the new name; what breaks is the
                              // loadout's reference to the old one.
                              Edit(f / "items.json", "\"Pistol\"", "\"Pistol Mk2\"");
                          },
                          {LoadoutLine("itemName", 0, "no item named 'Pistol' in the catalogue")}},
        BrokenContentCase{"HugeUnsignedNumber",
                          [](const fs::path& f) {
                              // This is 2^64 - 1. It fits an unsigned 64-bit number, and cutting
                              // it down to 32 bits would turn it into -1, so the range has to be
                              // checked before any conversion.
                              Edit(f / "items.json", "\"value\": 5",
                                   "\"value\": 18446744073709551615");
                          },
                          {ItemsLine("value", 2, "expected a 32-bit whole number")}},
        BrokenContentCase{"WidthPastAnyGrid",
                          [](const fs::path& f) {
                              // The largest 32-bit number passes the number check and is stopped
                              // by the range check. The coin loses its value field in the swap,
                              // which earns no line of its own.
                              Edit(f / "items.json", "\"value\": 5", "\"width\": 2147483647");
                          },
                          {ItemsLine("width", 2, "must be between 1 and 10 (is 2147483647)")}},
        BrokenContentCase{"NonFiniteNumber",
                          [](const fs::path& f) {
                              // 1e39 is finite as a double but beyond the largest float, about
                              // 3.4e38, so it has to be judged at the smaller size.
                              Edit(f / "items.json", "\"revealTime\": 1.5", "\"revealTime\": 1e39");
                          },
                          {ItemsLine("revealTime", 2, "expected a finite number")}},
        BrokenContentCase{"KeyGivenTwice",
                          [](const fs::path& f) {
                              // Both values are valid numbers; the repeated key alone is the
                              // fault.
                              Edit(f / "items.json", "\"value\": 5", "\"value\": 5, \"value\": 9");
                          },
                          {ItemsLine("value", 2, "given more than once")}},
        BrokenContentCase{"IconClimbsOutOfTheFolder",
                          [](const fs::path& f) { PointCoinIconAt(f, "art/../../coin.png"); },
                          {ItemsLine("itemIcon", 2,
                                     "'art/../../coin.png' leads outside the assets folder")}},
        BrokenContentCase{"IconAtAnAbsolutePath",
                          [](const fs::path& f) { PointCoinIconAt(f, "/etc/hostname"); },
                          {ItemsLine("itemIcon", 2,
                                     "'/etc/hostname' leads outside the assets folder")}},
        BrokenContentCase{"IconLinkedOutOfTheFolder",
                          [](const fs::path& f) {
                              // The path has no ".." in it and looks as if it stays inside, so
                              // only following the link shows where it leads.
                              fs::create_symlink(fs::temp_directory_path(), f / "art" / "out");
                              PointCoinIconAt(f, "art/out/coin.png");
                          },
                          {ItemsLine("itemIcon", 2,
                                     "'art/out/coin.png' leads outside the assets folder")}},
        BrokenContentCase{"IconIsAFolder",
                          [](const fs::path& f) { PointCoinIconAt(f, "art"); },
                          {ItemsLine("itemIcon", 2, "'art' is a folder, not a picture")}},
        BrokenContentCase{"IconIsAPipe",
                          [](const fs::path& f) {
                              // The picture has to go first, because mkfifo fails on a path that
                              // exists. Opening a pipe to read waits for a writer, so a checker
                              // that opened it before looking at its type would hang here.
                              fs::remove(f / "art" / "coin.png");
                              ASSERT_EQ(::mkfifo((f / "art" / "coin.png").c_str(), 0600), 0);
                          },
                          {ItemsLine("itemIcon", 2, "'art/coin.png' is not a regular file")}},
        BrokenContentCase{"IconIsMissing",
                          [](const fs::path& f) { fs::remove(f / "art" / "coin.png"); },
                          {ItemsLine("itemIcon", 2, "file 'art/coin.png' does not exist")}},
        BrokenContentCase{"NoIcon",
                          [](const fs::path& f) {
                              // The comma in front goes too, so the JSON stays well formed and
                              // only the missing field is reported.
                              Edit(f / "items.json", ", \"itemIcon\": \"art/coin.png\"", "");
                          },
                          {ItemsLine("itemIcon", 2, "missing or empty")}},
        BrokenContentCase{"IconIsEmpty",
                          [](const fs::path& f) { WriteText(f / "art" / "coin.png", ""); },
                          {ItemsLine("itemIcon", 2, "'art/coin.png' is empty")}},
        BrokenContentCase{"IconIsText",
                          [](const fs::path& f) { WriteText(f / "art" / "coin.png", "a coin\n"); },
                          {ItemsLine("itemIcon", 2,
                                     "'art/coin.png': not a picture: unknown image type")}},
        BrokenContentCase{"IconIsTruncated",
                          [](const fs::path& f) {
                              // Half the file keeps the PNG signature, so it is recognised as a
                              // picture and fails while being decoded, unlike the text file above.
                              std::string png = ReadText(f / "art" / "coin.png");
                              WriteText(f / "art" / "coin.png", png.substr(0, png.size() / 2));
                          },
                          {ItemsLine("itemIcon", 2, "'art/coin.png': broken picture: outofdata")}},
        BrokenContentCase{"IconClaimsAHugePicture",
                          [](const fs::path& f) {
                              // At four bytes a pixel this would need 40 GB, so the size must be
                              // refused from the header, before decoding.
                              WriteText(f / "art" / "coin.png", PngHeaderClaiming(100000, 100000));
                          },
                          {ItemsLine("itemIcon", 2,
                                     "'art/coin.png': a picture of 100000 × 100000 pixels is "
                                     "larger than 4096 on a side")}},
        BrokenContentCase{"FirearmTooLargeForTheWeaponSlot",
                          [](const fs::path& f) {
                              // The first width of 2 in the file is the pistol's. A height of 3 is
                              // too much for the slot's two rows, and the fault shows twice: in
                              // the catalogue entry and where the loadout places the pistol.
                              Edit(f / "items.json", "\"width\": 2", "\"width\": 2, \"height\": 3");
                          },
                          {ItemsLine("height", 0,
                                     "a firearm must fit the 4 × 2 weapon slot (is 3)"),
                           LoadoutLine("x", 0,
                                       "'Pistol' (2 × 3) at (0, 0) does not fit the 4 × 2 "
                                       "weaponSlot")}},
        BrokenContentCase{"EmptyCatalogue",
                          [](const fs::path& f) {
                              std::string text = ReadText(f / "items.json");
                              // Keeps all that stands before the "items" key, then closes the
                              // object with an empty list.
                              WriteText(f / "items.json",
                                        text.substr(0, text.find("\"items\"")) + "\"items\": []}");
                              // The files that name items are emptied as well, so they add no
                              // lines about unknown items. The destinations are left alone and
                              // still name 'Pouch', which gives the last three lines.
                              WriteText(f / "loadout.json", "{ \"items\": [] }");
                              WriteText(f / "loot-tables.json", "{ \"lootTables\": [] }");
                              WriteText(f / "quests.json", "{ \"easy\": [], \"hard\": [] }");
                          },
                          {"field 'items' in {dir}/items.json at the top level: the catalogue is "
                           "empty",
                           "field 'easy' in {dir}/quests.json at the top level: empty",
                           DestinationLine("lootTables", 0, "'chest': no loot table named 'Pouch'"),
                           DestinationLine("lootTables", 1, "'chest': no loot table named 'Pouch'"),
                           DestinationLine("lootTables", 1,
                                           "'body': no loot table named 'Pouch'")}},
        BrokenContentCase{"LoadoutIsAPipe",
                          [](const fs::path& f) {
                              fs::remove(f / "loadout.json");
                              // Here the pipe stands in for a JSON file, so the report names the
                              // file alone, with no field or entry.
                              ASSERT_EQ(::mkfifo((f / "loadout.json").c_str(), 0600), 0);
                          },
                          {"{dir}/loadout.json: not a regular file"}},
        BrokenContentCase{"LoadoutPutsAmmunitionInTheWeaponSlot",
                          [](const fs::path& f) {
                              Edit(f / "loadout.json", "\"Box\", \"grid\": \"backpack\"",
                                   "\"Box\", \"grid\": \"weaponSlot\"");
                          },
                          {LoadoutLine("grid", 1,
                                       "'Box' is not a firearm, and the weapon slot takes only "
                                       "firearms")}},
        BrokenContentCase{"LoadoutOverlaps",
                          [](const fs::path& f) {
                              // Moves the coin from the chest rig onto the cell the box already
                              // takes. The later entry is reported and names the earlier one.
                              Edit(f / "loadout.json", "\"chestRig\", \"x\": 3",
                                   "\"backpack\", \"x\": 0");
                          },
                          {"{dir}/loadout.json at items[2]: 'Coin' overlaps items[1] in the "
                           "backpack"}},
        BrokenContentCase{"LoadoutCellFarOutside",
                          [](const fs::path& f) {
                              // Adding the item's width to this x would overflow a 32-bit number,
                              // so the fit must be judged without that sum. For a one-cell item
                              // the last valid x in the rig is 3.
                              Edit(f / "loadout.json", "\"x\": 3", "\"x\": 2147483647");
                          },
                          {LoadoutLine("x", 2,
                                       "'Coin' (1 × 1) at (2147483647, 0) does not fit the 4 × 1 "
                                       "chestRig")}},
        BrokenContentCase{"LoadoutNamesAnUnknownGrid",
                          [](const fs::path& f) {
                              // With no known grid there is nothing to measure against, so no line
                              // about the fit follows.
                              Edit(f / "loadout.json", "\"chestRig\"", "\"pocket\"");
                          },
                          {LoadoutLine("grid", 2,
                                       "unknown grid 'pocket' (one of weaponSlot, chestRig, "
                                       "backpack)")}},
        BrokenContentCase{"QuestAsksForWhatNoChestHolds",
                          [](const fs::path& f) {
                              // The pistol is in the catalogue, so the name itself is fine; the
                              // fault is that no chest could ever supply it.
                              Edit(f / "quests.json", "\"item\": \"Box\"",
                                   "\"item\": \"Pistol\"");
                          },
                          {"field 'item' in {dir}/quests.json at hard[0].requirements[0]: no loot "
                           "table yields 'Pistol'"}},
        BrokenContentCase{"QuestsMissing",
                          [](const fs::path& f) { fs::remove(f / "quests.json"); },
                          {"{dir}/quests.json: cannot open: No such file or directory"}},
        BrokenContentCase{"StoryDivertsNowhere",
                          [](const fs::path& f) {
                              // Only the compiled file is added. That it has no .ink source beside
                              // it is not reported; the next case is the reverse and is.
                              fs::copy(SATCHEL_FIXTURES "/story/missing_divert.json",
                                       f / "stories" / "missing_divert.json");
                          },
                          {"{dir}/stories/missing_divert.json: story error: divert target "
                           "'nowhere' not found at 0.2"}},
        BrokenContentCase{"StoryNeverCompiled",
                          [](const fs::path& f) {
                              WriteText(f / "stories" / "draft.ink", "Hello.\n-> END\n");
                          },
                          {"{dir}/stories/draft.ink: no compiled story (.json) beside it"}},
        BrokenContentCase{"ScheduleNamesAMissingStory",
                          [](const fs::path& f) {
                              Edit(f / "schedule.json", "\"tale\"", "\"tail\"");
                          },
                          {"field 'dialogueScripts' in {dir}/schedule.json at characters[0]: no "
                           "compiled story named 'tail'"}},
        BrokenContentCase{"ScheduleMissesADay",
                          [](const fs::path& f) {
                              // One edit causes two lines, since it leaves day 17 empty and gives
                              // day 18 a second entry.
                              Edit(f / "schedule.json", "\"dayNumber\": 17", "\"dayNumber\": 18");
                          },
                          {"{dir}/schedule.json: day 17 has 0 entries (one is needed)",
                           "{dir}/schedule.json: day 18 has 2 entries (one is needed)"}},
        BrokenContentCase{"ScheduleCallsAStranger",
                          [](const fs::path& f) {
                              // The search text includes a line break and eight spaces, so this
                              // case depends on how the fixture file is laid out.
                              Edit(f / "schedule.json", "\"actorsOnDuty\": [\n        \"Teller\"",
                                   "\"actorsOnDuty\": [\n        \"Nobody\"");
                          },
                          {"field 'actorsOnDuty' in {dir}/schedule.json at days[0]: no character "
                           "named 'Nobody'"}},
        BrokenContentCase{"DestinationGoesToAnUnknownScene",
                          [](const fs::path& f) {
                              Edit(f / "destinations.json", "\"Cellar\"", "\"Attic\"");
                          },
                          {DestinationLine("scene", 0, "no scene named 'Attic'")}},
        BrokenContentCase{"DestinationGivenTwice",
                          [](const fs::path& f) {
                              // The scene itself is known, so only the repetition is reported, at
                              // the second entry.
                              Edit(f / "destinations.json", "\"Vault\"", "\"Cellar\"");
                          },
                          {DestinationLine("scene", 1, "'Cellar' is given twice")}},
        BrokenContentCase{"DestinationCostsLessThanNothing",
                          [](const fs::path& f) {
                              Edit(f / "destinations.json", "\"staminaCost\": 1",
                                   "\"staminaCost\": -1");
                          },
                          {DestinationLine("staminaCost", 0, "must not be negative (is -1)")}},
        BrokenContentCase{"ChestDrawsFromAMissingTable",
                          [](const fs::path& f) {
                              Edit(f / "destinations.json", "\"body\": \"Pouch\"",
                                   "\"body\": \"Sack\"");
                          },
                          {DestinationLine("lootTables", 1, "'body': no loot table named 'Sack'")}},
        BrokenContentCase{"MarkerOffThePicture",
                          [](const fs::path& f) {
                              // Map points are fractions of the picture from 0 to 1, so 1.5 lies
                              // half a width past its edge.
                              Edit(f / "destinations.json", "\"x\": 0.75", "\"x\": 1.5");
                          },
                          {"field 'x' in {dir}/destinations.json at destinations[1].mapPoint: must "
                           "be between 0 and 1 (is 1.5)"}},
        BrokenContentCase{"DestinationsMissing",
                          [](const fs::path& f) { fs::remove(f / "destinations.json"); },
                          {"{dir}/destinations.json: cannot open: No such file or directory"}},
        BrokenContentCase{"PortraitMissing",
                          [](const fs::path& f) { fs::remove(f / "art" / "face.png"); },
                          {"field 'img' in {dir}/portraits.json at characters[0].expressions[0]: "
                           "file 'art/face.png' does not exist",
                           "field 'img' in {dir}/portraits.json at characters[0].expressions[1]: "
                           "file 'art/face.png' does not exist",
                           "field 'actorPortrait' in {dir}/schedule.json at characters[0]: "
                           "file 'art/face.png' does not exist"}}),
    [](const ::testing::TestParamInfo<BrokenContentCase>& info) {
        // GoogleTest would otherwise number the cases; with this a failure can be found, and
        // filtered for, by its name.
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace satchel
