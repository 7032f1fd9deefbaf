/*
 * Checks which face a family picks when its source has a bold file but no italic ones: bold italic
 * slants the real bold face without emboldening it again, and plain italic slants the regular
 * face.
 */
#include <gtest/gtest.h>

#include "engine/text/FontFamily.h"
#include "engine/text/FontLocator.h"
#include "engine/text/FontSet.h"

namespace satchel::text {
namespace {

TEST(FontFamilyTest, BoldItalicWithOnlyABoldFaceSlantsTheBoldFace) {
    // Source 1 is the Latin fallback, used here because it brings its own bold file.
    FontSource latin = FontLocator::Locate(FontRequest{}).sources.at(1);
    ASSERT_TRUE(latin.bold.has_value());
    latin.italic.reset();
    latin.boldItalic.reset();
    const FontSet fonts({latin});
    const FontFamily& family = fonts.Font(0);
    const FontFamily::Choice boldItalic = family.Pick(true, true);
    EXPECT_EQ(boldItalic.face, family.Pick(true, false).face);
    EXPECT_NE(boldItalic.face, &family.Regular());
    EXPECT_FALSE(boldItalic.embolden);
    EXPECT_TRUE(boldItalic.slant);
    const FontFamily::Choice italic = family.Pick(false, true);
    EXPECT_EQ(italic.face, &family.Regular());
    EXPECT_TRUE(italic.slant);
}

}  // namespace
}  // namespace satchel::text
