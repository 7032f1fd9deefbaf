/*
 * Runs tweens on a panel's rect, group and image, and on a text and a slider, in frames of 0.1
 * seconds, so a duration divides into a known number of steps. The fixture resets the engine,
 * builds the panel and steps once before a test starts. Each test then creates a tween, steps the
 * shared runner partway or to the end, and reads the value back from the component itself.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace satchel {
namespace {

class UiTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        GameObject* object = GameObject::CreateWith<RectTransform>("panel");
        panel = static_cast<RectTransform*>(object->transform());
        group = object->AddComponent<CanvasGroup>();
        image = object->AddComponent<Image>();
        runner.Step();
    }

    RectTransform* panel = nullptr;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    HeadlessRunner runner{0.1f};
};

TEST_F(UiTweensTest, MovesTheAnchoredPositionWholeOrByOneAxis) {
    panel->SetAnchoredPosition({100, 50});
    // Five steps of 0.1 reach the end of the 0.5 seconds, where the value must be exact although
    // InBack first pulls away from the target. Y has to stay at 50.
    UiTweens::AnchorPosX(panel, 1600.0f, 0.5f).SetEase(Ease::InBack);
    runner.Step(5);
    EXPECT_EQ(panel->anchoredPosition(), Vec2(1600, 50));

    // Starts from (1600, 50) as the first tween left it. Halfway, x is 800 and y is 50 - 850 / 2 =
    // -375.
    UiTweens::AnchorPos(panel, {0, -800}, 1.0f).SetEase(Ease::Linear);
    runner.Step(5);
    EXPECT_NEAR(panel->anchoredPosition().x, 800.0f, 1e-2f);
    EXPECT_NEAR(panel->anchoredPosition().y, -375.0f, 1e-2f);
}

TEST_F(UiTweensTest, FadesGroupsAndGraphicsAndTintsGraphics) {
    UiTweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::OutCubic);
    UiTweens::Fade(image, 0.25f, 0.5f);
    runner.Step(5);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(image->color.a, 0.25f);

    UiTweens::GraphicColor(image, Color(0, 0, 1, 1), 0.2f);
    runner.Step(2);
    EXPECT_EQ(image->color, Color(0, 0, 1, 1));
}

TEST_F(UiTweensTest, ARevealTypesRichTextWithItsTagsClosedAndCompletesToTheWholeString) {
    auto* text = GameObject::CreateWith<RectTransform>("line")->AddComponent<Text>();
    text->SetText("old");
    Tween typing =
        UiTweens::Reveal(text, "你<color=red>好世</color>界", 0.4f).SetEase(Ease::Linear);
    // The old text has to go as soon as the tween is made, before any frame runs.
    EXPECT_EQ(text->text(), "");
    runner.Step(2);  // two of four characters after 0.2 seconds
    EXPECT_EQ(text->text(), "你<color=red>好</color>");
    typing.Complete();
    EXPECT_EQ(text->text(), "你<color=red>好世</color>界");
    EXPECT_FALSE(UiTweens::Reveal(nullptr, "x", 1.0f).IsActive());
}

TEST_F(UiTweensTest, ASliderValueTweenReportsEachValue) {
    auto* slider = GameObject::CreateWith<RectTransform>("bar")->AddComponent<Slider>();
    runner.Step();
    int reports = 0;
    slider->onValueChanged.Subscribe(*slider, [&](float) { ++reports; });
    UiTweens::SliderValue(slider, 1.0f, 0.4f).SetEase(Ease::Linear).SetUpdate(TweenTime::Unscaled);
    runner.Step(2);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-5f);
    runner.Step(2);
    EXPECT_EQ(slider->value(), 1.0f);
    // Four steps of 0.1 cover the 0.4 seconds, with one report per step.
    EXPECT_EQ(reports, 4);
}

TEST_F(UiTweensTest, KillingTheGroupsTweensLeavesItWhereItIs) {
    UiTweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    runner.Step(4);
    // The component is the key to its tweens. Alpha had fallen by 0.4 after four steps, and the
    // next four must not move it.
    EXPECT_EQ(Tweens::Kill(group), 1);
    runner.Step(4);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-5f);
}

TEST_F(UiTweensTest, AMissingComponentIsOneErrorLine) {
    // The cast picks the group version of Fade, since there is one for graphics too.
    EXPECT_FALSE(UiTweens::Fade(static_cast<CanvasGroup*>(nullptr), 0.0f, 1.0f).IsActive());
    EXPECT_TRUE(Log::Contains("[Tween] Fade: the canvas group is missing.", LogLevel::Error));
    EXPECT_EQ(Log::captured().size(), 1u);
}

}  // namespace
}  // namespace satchel
