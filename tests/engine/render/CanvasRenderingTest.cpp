// The canvas drawn over the 3D view: images, sprites, Chinese text, groups and the overlay.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/OffscreenRenderTest.h"

namespace satchel {
namespace {

class CanvasRenderingTest : public OffscreenRenderTest {
protected:
    // The base fixture is set up first, and the canvas that Place uses as its default parent comes
    // last.
    void SetUp() override {
        OffscreenRenderTest::SetUp();
        SpriteLibrary::Get().SetFolder(std::string(SATCHEL_FIXTURES) + "/render");
        canvas = Canvas::Create("Canvas")->transform();
    }
    // The overlay text is held by the shared RenderSystem and would otherwise be drawn into the
    // frames of the next test.
    void TearDown() override { RenderSystem::Get().SetOverlayText(""); }

    // A UI object of this size centred at a screen point.
    RectTransform* Place(const char* name, Vec2 centre, Vec2 size, Transform* parent = nullptr) {
        GameObject* object = GameObject::CreateWith<RectTransform>(name, parent ? parent : canvas);
        auto* rect = static_cast<RectTransform*>(object->transform());
        // With both anchors at zero, positions count from the parent's bottom-left corner. On the
        // canvas they are screen points, while {200, 150} in a 400 × 300 window is the window's
        // middle.
        rect->SetAnchors(Vec2::zero(), Vec2::zero());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return rect;
    }
    Image* AddImage(Vec2 centre, Vec2 size, std::string sprite, Transform* parent = nullptr) {
        auto* image = Place("Image", centre, size, parent)->gameObject()->AddComponent<Image>();
        // An empty name gives a plain rectangle in the image's colour, which the tests use for
        // panels.
        image->sprite = std::move(sprite);
        return image;
    }
    Text* AddText(const std::string& words, Vec2 centre, Vec2 size) {
        auto* label = Place("Text", centre, size)->gameObject()->AddComponent<Text>();
        label->SetText(words);
        label->SetFontSize(100);
        label->SetAlignment(TextAnchor::MiddleCenter);
        return label;
    }
    // Which pixels are lit, as a string of '#' and '.', row by row.
    static std::string LitMask(const PixelBuffer& frame) {
        std::string mask;
        for (int y = 0; y < frame.height(); ++y) {
            // Only green is read, so red or blue areas count as dark. Tests that use the mask
            // therefore colour their text green.
            for (int x = 0; x < frame.width(); ++x) mask += frame.At(x, y).g > 100 ? '#' : '.';
        }
        return mask;
    }
    // Counts pixels lit inside and outside a screen rectangle.
    static void CountLit(const PixelBuffer& frame, const Rect& box, int& inside, int& outside) {
        // Both counts restart here, so callers can reuse the same two variables for several
        // frames.
        inside = outside = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.At(x, y).g <= 40) continue;
                // Takes the middle of the pixel and scales it to screen units. Frame rows run
                // downwards while screen y runs upwards, hence the flip: in a frame 540 rows high,
                // row 0 would map to y = 1079.
                Vec2 screen{(x + 0.5f) * 1920.0f / frame.width(),
                            (frame.height() - y - 0.5f) * 1080.0f / frame.height()};
                (box.Contains(screen) ? inside : outside)++;
            }
        }
    }

    Transform* canvas = nullptr;
};

TEST_F(CanvasRenderingTest, AnImageIsDrawnOverThe3DView) {
    CreateCamera(Color::black());
    auto* cube = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Cube");
    cube->material().color = Color::red();
    cube->material().shading = Shading::Unlit;
    cube->transform()->SetPosition({0, 0, 3});
    AddImage({960, 540}, {200, 200}, "green.png");

    PixelBuffer frame = RenderFrame();
    EXPECT_TRUE(PixelNear(PixelAt(frame, 960, 540), {0, 255, 0, 255}));
    // The image ends at x = 1060, so this point at 1110 shows the cube beside it.
    EXPECT_TRUE(PixelNear(PixelAt(frame, 960 + 150, 540), {255, 0, 0, 255}));
    EXPECT_TRUE(PixelNear(PixelAt(frame, 100, 100), {0, 0, 0, 255}));
}

TEST_F(CanvasRenderingTest, AnImageWithoutAUsableSpriteIsARectangleOfItsColour) {
    CreateCamera(Color::black());
    AddImage({600, 540}, {200, 200}, "")->color = Color::blue();
    AddImage({1300, 540}, {200, 200}, "broken.png")->color = Color::blue();
    // Two frames are drawn on purpose: the sprite that cannot be used must be reported once, not
    // again with each frame.
    PixelBuffer frame = RenderFrame();
    RenderFrame();
    EXPECT_TRUE(PixelNear(PixelAt(frame, 600, 540), {0, 0, 255, 255}));
    EXPECT_TRUE(PixelNear(PixelAt(frame, 1300, 540), {0, 0, 255, 255}));
    EXPECT_EQ(Log::Count("sprite 'broken.png'"), 1);
    EXPECT_TRUE(Log::Contains("broken.png", LogLevel::Error));
}

// Plain panels and the labels on them take their pixels from one texture: one draw for all,
// each panel still the exact colour it was given, half see-through ones too.
TEST_F(CanvasRenderingTest, PlainPanelsAndTheirLabelsGoInOneDraw) {
    CreateCamera(Color::black());
    AddImage({500, 540}, {300, 300}, "")->color = Color::blue();
    AddText("背包", {500, 540}, {300, 120})->color = Color::green();
    AddImage({1400, 540}, {300, 300}, "")->color = Color(1, 0, 0, 0.5f);
    AddText("暂停", {1400, 540}, {300, 120})->color = Color::green();
    PixelBuffer frame = RenderFrame();
    EXPECT_EQ(RenderSystem::Get().lastFrameStats().canvasDraws, 1);
    // Both sample points lie on a panel but below its label, which covers y from 480 to 600. Half
    // see-through red over black gives 255 × 0.5, rounded to 128.
    EXPECT_TRUE(PixelNear(PixelAt(frame, 380, 420), {0, 0, 255, 255}));
    EXPECT_TRUE(PixelNear(PixelAt(frame, 1280, 420), {128, 0, 0, 255}));
}

TEST_F(CanvasRenderingTest, ChineseTextLightsPixelsOnlyInsideItsRectangle) {
    CreateCamera(Color::black());
    Text* label = AddText("背包", {960, 540}, {500, 200});
    label->color = Color::green();
    int inside = 0;
    int outside = 0;
    // The label's own rectangle: its centre (960, 540) less half its size, 250 and 100.
    CountLit(RenderFrame(), {710, 440, 500, 200}, inside, outside);
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

TEST_F(CanvasRenderingTest, DifferentCharactersDrawDifferentGlyphs) {
    // A font without the characters would draw the same missing-glyph box for each.
    CreateCamera(Color::black());
    Text* label = AddText("背", {960, 540}, {300, 200});
    label->color = Color::green();
    std::string first = LitMask(RenderFrame());
    label->SetText("包");
    std::string second = LitMask(RenderFrame());
    // The first mask must not be blank, or a glyph missing altogether could pass as a difference.
    EXPECT_NE(first.find('#'), std::string::npos);
    EXPECT_NE(first, second);
}

TEST_F(CanvasRenderingTest, ARectMaskLeavesEveryPixelOutsideItUntouched) {
    CreateCamera(Color::black());
    // A 400 × 300 window; inside it a green list and a text both far larger than it, and in
    // it an inner mask over its right half that holds a blue panel sticking out of both.
    RectTransform* window = Place("Window", {960, 540}, {400, 300});
    window->gameObject()->AddComponent<RectMask>();
    // Centred in the window but four times as wide and three times as high, so without the mask it
    // would spill over on all sides.
    AddImage({200, 150}, {1600, 900}, "green.png", window);
    Text* label = AddText("背包背包背包背包", {960, 540}, {1800, 200});
    label->color = Color::green();
    // The label was placed in canvas coordinates and only then moved below the window, which puts
    // it under the window's mask.
    label->transform()->SetParent(window);
    // Centred at 300 with a width of 200, it covers the window from 200 to 400, which is x = 960
    // to 1160 on screen.
    RectTransform* inner = Place("Inner", {300, 150}, {200, 300}, window);
    inner->gameObject()->AddComponent<RectMask>();
    // Unclipped, this panel would span x = 760 to 1360 on screen, past both masks.
    AddImage({100, 150}, {600, 600}, "", inner)->color = Color::blue();

    PixelBuffer frame = RenderFrame();
    int inside = 0;
    int outside = 0;
    // This count sees only green, so it covers the list and the text. The blue panel is checked by
    // the single pixels below.
    CountLit(frame, {760, 390, 400, 300}, inside, outside);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    // The unclipped panel would cover this point too, so green here shows that the inner mask cuts
    // it off on the left.
    EXPECT_TRUE(PixelNear(PixelAt(frame, 860, 540), {0, 255, 0, 255}));   // left half: the list
    EXPECT_TRUE(PixelNear(PixelAt(frame, 1060, 540), {0, 0, 255, 255}));  // right half: the panel
    // Both the list and the panel would reach this point if they were not clipped.
    EXPECT_TRUE(PixelNear(PixelAt(frame, 1300, 540), {0, 0, 0, 255}));    // the panel clipped away
}

TEST_F(CanvasRenderingTest, ACanvasGroupFadesEverythingBelowIt) {
    CreateCamera(Color::black());
    RectTransform* panel = Place("Panel", {960, 540}, {600, 400});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    AddImage({300, 200}, {400, 300}, "", panel)->color = Color::white();  // the panel's middle
    AddText("背包", {960, 540}, {500, 200})->transform()->SetParent(panel);

    group->alpha = 0.0f;
    int inside = 0;
    int outside = 0;
    // The box is the whole screen, so inside counts every lit pixel.
    CountLit(RenderFrame(), {0, 0, 1920, 1080}, inside, outside);
    EXPECT_EQ(inside, 0);
    group->alpha = 0.5f;
    // This point is on the white image, which starts at y = 390, but below the text, which starts
    // at 440. White at half alpha over black gives 128.
    EXPECT_TRUE(PixelNear(PixelAt(RenderFrame(), 800, 430), {128, 128, 128, 255}, 6));
}

TEST_F(CanvasRenderingTest, FadingATextFadesItsTaggedColoursToo) {
    CreateCamera(Color::black());
    Text* label = AddText("背<color=red>包</color>", {960, 540}, {500, 200});
    // The tag gives the second character a colour of its own, while the fade is set only through
    // the alpha of the label's colour.
    label->color = Color::green().WithAlpha(0.0f);
    int inside = 0;
    int outside = 0;
    CountLit(RenderFrame(), {0, 0, 1920, 1080}, inside, outside);
    EXPECT_EQ(inside, 0);
    // Drawing the same words again at full alpha shows that the empty frame came from the fade and
    // not from missing text.
    label->color = Color::green();
    CountLit(RenderFrame(), {0, 0, 1920, 1080}, inside, outside);
    EXPECT_GT(inside, 40);
}

TEST_F(CanvasRenderingTest, TheOverlayLineIsDrawnAtTheTopLeft) {
    CreateCamera(Color::black());
    RenderSystem::Get().SetOverlayText("16.7 ms · CPU 2.0 ms · 60 FPS");
    int inside = 0;
    int outside = 0;
    // Screen y counts upwards, so the band from 980 to 1080 is the top of the screen. Nothing may
    // be lit outside it, so the whole line has to fit into 900 × 100 units.
    CountLit(RenderFrame(), {0, 980, 900, 100}, inside, outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    // An empty text must remove the line entirely, with nothing of the earlier one left in the
    // next frame.
    RenderSystem::Get().SetOverlayText("");
    CountLit(RenderFrame(), {0, 0, 1920, 1080}, inside, outside);
    EXPECT_EQ(inside, 0);
}

}  // namespace
}  // namespace satchel
