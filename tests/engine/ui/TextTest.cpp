/*
 * Checks how a label turns tagged text into styled glyphs, wraps it and reports its preferred
 * size. Tests change the label and then ask for its layout or size directly, without stepping a
 * frame, so the answers must reflect the latest text, size and wrapping. Expected widths are
 * multiples of one measured character, not fixed numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/text/FontSet.h"
#include "engine/ui/CanvasFonts.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        RectTransform* rect = MakeRect("Label", MakeCanvas(), {0, 0}, {600, 200});
        label = rect->gameObject()->AddComponent<Text>();
        label->SetFontSize(20);
    }
    // Joins the glyphs' code points in layout order, so a tag that was drawn by mistake would show
    // up in the string.
    static std::u32string Drawn(const text::TextLayout& layout) {
        std::u32string drawn;
        for (const auto& glyph : layout.glyphs) drawn += glyph.codepoint;
        return drawn;
    }
    // The advance of one Chinese character at size 20.
    static float Cjk() {
        const text::FontSet& fonts = CanvasFonts::Get();
        // The advance is multiplied by 20, so this must match the font size chosen in SetUp.
        return fonts.Advance(fonts.FontFor(U'字'), U'字', false, false) * 20;
    }

    Text* label = nullptr;
};

// Red overrides the label's green only between its tags; the second glyph is green again, and only
// the third is bold.
TEST_F(TextTest, TagsStyleTheTextAndAreNotDrawn) {
    label->color = Color(0, 1, 0, 1);
    label->SetText("<color=red>红</color>色<b>字</b>");
    const text::TextLayout& layout = label->layout();
    EXPECT_EQ(Drawn(layout), U"红色字");
    EXPECT_EQ(layout.glyphs[0].color, (text::Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.glyphs[1].color, (text::Color{0, 1, 0, 1}));
    EXPECT_TRUE(layout.glyphs[2].bold);
    EXPECT_FALSE(layout.glyphs[1].bold);
}

// The eight characters fill three lines as 3 + 3 + 2. Without wrapping the width no longer
// matters.
TEST_F(TextTest, ChineseWrapsAtTheRectangleWidthUnlessWrappingIsOff) {
    label->rectTransform()->SetSizeDelta({Cjk() * 3, 200});
    label->SetText("背包里的物品价值");
    EXPECT_EQ(label->layout().lines.size(), 3u);
    label->SetWrap(false);
    EXPECT_EQ(label->layout().lines.size(), 1u);
}

// The preferred width ignores wrapping and counts all 45 characters in one row, while the
// preferred height counts the lines at the current width. One character at size 40 makes its whole
// line taller.
TEST_F(TextTest, PreferredSizeGrowsWithTheText) {
    label->SetText("价值");
    float shortWidth = label->preferredWidth();
    float oneLine = label->preferredHeight();
    EXPECT_NEAR(shortWidth, Cjk() * 2, 1e-3f);
    label->SetText("价值: 1200<size=40>!</size>");
    EXPECT_GT(label->preferredWidth(), shortWidth);
    EXPECT_GT(label->preferredHeight(), oneLine);
    std::string row;
    for (int i = 0; i < 45; ++i) row += "字";  // 900 wide in a 600-wide box: two lines
    label->SetText(row);
    EXPECT_NEAR(label->preferredWidth(), Cjk() * 45, 1e-2f);
    EXPECT_NEAR(label->preferredHeight(), 2 * oneLine, 1e-2f);
}

// With the pivot at the bottom left the top edge is at local y 200, so 30 downwards from there is
// 170.
TEST_F(TextTest, LayoutPointsCountFromTheTopLeftCornerDownwards) {
    label->rectTransform()->SetPivot({0, 0});
    EXPECT_EQ(label->LayoutPointToLocal({0, 0}), Vec2(0, 200));
    EXPECT_EQ(label->LayoutPointToLocal({10, 30}), Vec2(10, 170));
}

}  // namespace
}  // namespace satchel
