/*
 * Checks how font files are found on the system and how a file named by the program or the
 * environment changes that result. Locate returns an ordered list of sources, the Chinese font
 * first and a fallback second, plus an error text that is empty on success. These tests depend on
 * the fonts installed on the machine, which must include wqy-microhei.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/FontLocator.h"
#include "engine/text/FontSet.h"

namespace satchel::text {
namespace {

// A file that exists but holds no font, so it fails later than a missing path does.
const std::string kNotAFont = std::string(SATCHEL_FIXTURES) + "/text/not-a-font.ttf";

TEST(FontLocatorTest, FindsAChineseFontWithTheProbeGlyphsAndAFallback) {
    const FontLocator::Result found = FontLocator::Locate(FontRequest{});
    EXPECT_EQ(found.error, "");
    ASSERT_EQ(found.sources.size(), 2u);
    EXPECT_NE(found.sources[0].regular.path.find("wqy-microhei"), std::string::npos);
    EXPECT_NE(found.sources[1].regular.path, found.sources[0].regular.path);
}

TEST(FontLocatorTest, AProbeNoFontCoversIsReported) {
    FontRequest request;
    // U+10FFFD is the last private-use code point. Pairing it with a common character shows that a
    // font must cover the whole probe, not just part of it.
    request.probe = "好\U0010FFFD";
    const FontLocator::Result found = FontLocator::Locate(request);
    EXPECT_NE(found.error.find("no Simplified-Chinese font"), std::string::npos) << found.error;
    EXPECT_EQ(found.error.find('\n'), std::string::npos);
}

// The member pointer selects which request field receives the path, so one test body serves both
// the program's and the environment's setting. The origin is the word the error must contain to
// tell the user where the bad path came from.
struct NamedFileCase {
    std::string FontRequest::*field;
    std::string path;
    const char* origin;
};

std::ostream& operator<<(std::ostream& out, const NamedFileCase& c) {
    return out << c.origin << " " << c.path;
}

class FontLocatorNamedFileTest : public testing::TestWithParam<NamedFileCase> {};

TEST_P(FontLocatorNamedFileTest, ABadNamedFileIsOneLineAndSystemFontsStillLoad) {
    FontRequest request;
    request.*GetParam().field = GetParam().path;
    // A bad named file costs only an error message: the set still ends up with the two system
    // fonts, and Chinese text still resolves to font 0.
    const FontSet fonts = FontSet::Discover(request);
    const std::string& error = fonts.Error();
    EXPECT_NE(error.find("'" + GetParam().path + "'"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().origin), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(fonts.FontCount(), 2);
    EXPECT_EQ(fonts.FontFor(U'好'), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, FontLocatorNamedFileTest,
                         testing::Values(NamedFileCase{&FontRequest::path, "no/such/font.ttf",
                                                       "program"},
                                         NamedFileCase{&FontRequest::environmentPath,
                                                       "no/such/font.ttf", "SATCHEL_FONT"},
                                         NamedFileCase{&FontRequest::path, kNotAFont, "program"}));

TEST(FontLocatorTest, AGoodNamedFileComesFirst) {
    const FontLocator::Result system = FontLocator::Locate(FontRequest{});
    ASSERT_EQ(system.sources.size(), 2u);
    FontRequest request;
    // Naming the system fallback's own file should swap the two sources. The count stays at 2, so
    // the named file is not listed a second time as fallback.
    request.environmentPath = system.sources[1].regular.path;
    const FontLocator::Result found = FontLocator::Locate(request);
    EXPECT_EQ(found.error, "");
    ASSERT_EQ(found.sources.size(), 2u);
    EXPECT_EQ(found.sources[0].regular, system.sources[1].regular);
    EXPECT_EQ(found.sources[1].regular, system.sources[0].regular);
}

}  // namespace
}  // namespace satchel::text
