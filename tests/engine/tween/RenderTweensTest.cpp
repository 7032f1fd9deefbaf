/*
 * Runs material tweens on a cube's renderer in frames of a tenth of a second and reads the result
 * back through renderer->material(). The fixture gives the renderer a shared white material first,
 * so a test can tell the renderer's own copy from the shared one.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"

namespace satchel {
namespace {

class RenderTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        shared = Material::Create(Color::white());
        renderer = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "tyre");
        renderer->SetSharedMaterial(shared);
    }

    std::shared_ptr<Material> shared;
    MeshRenderer* renderer = nullptr;
    HeadlessRunner runner{0.1f};
};

TEST_F(RenderTweensTest, ColourAndFadeChangeOnlyTheRenderersOwnMaterial) {
    RenderTweens::MaterialColor(renderer, Color(1, 0, 0, 1), 0.5f).SetEase(Ease::Linear);
    RenderTweens::MaterialFade(renderer, 0.0f, 1.0f).SetEase(Ease::Linear);
    runner.Step(5);
    // After 0.5 s the colour tween has ended and the fade is halfway, so alpha is the fade's 0.5
    // and not the colour target's 1.
    EXPECT_NEAR(renderer->material().color.g, 0.0f, 1e-5f);
    EXPECT_NEAR(renderer->material().color.a, 0.5f, 1e-5f);
    EXPECT_EQ(shared->color, Color::white());
}

TEST_F(RenderTweensTest, AnEndlessIncrementalOffsetTweenScrollsAtAConstantSpeed) {
    const float speed = 4.0f;
    RenderTweens::TextureOffset(renderer, Vec2(-10, 0), 10.0f / speed)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    runner.Step(70);  // 7 s: almost three loops
    // One play lasts 10 / 4 = 2.5 s, so 7 s is 2.8 plays of -10, or -28. Restarting loops would
    // show -8 instead.
    EXPECT_NEAR(renderer->material().mainTextureOffset.x, -speed * 7.0f, 1e-3f);
    EXPECT_TRUE(Tweens::IsTweening(renderer));
}

TEST_F(RenderTweensTest, ARelativeOffsetTweenScrollsByItsValue) {
    renderer->material().mainTextureOffset = Vec2(0.5f, 0.25f);
    RenderTweens::TextureOffset(renderer, Vec2(0, -10), 1.0f).SetRelative();
    runner.Step(10);
    // The value is added to the offset at the start: 0.25 - 10 = -9.75, with x unchanged.
    EXPECT_EQ(renderer->material().mainTextureOffset, Vec2(0.5f, -9.75f));
}

TEST_F(RenderTweensTest, AMissingRendererIsOneErrorLine) {
    EXPECT_FALSE(RenderTweens::TextureOffset(nullptr, Vec2(1, 0), 1.0f).IsActive());
    EXPECT_TRUE(Log::Contains("[Tween] TextureOffset: the renderer is missing.", LogLevel::Error));
    // Exactly one entry, so the failed call must not log a second message.
    EXPECT_EQ(Log::captured().size(), 1u);
}

}  // namespace
}  // namespace satchel
