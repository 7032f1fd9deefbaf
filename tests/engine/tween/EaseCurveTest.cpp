/*
 * Checks the easing curves against a table of reference values, one row per tested Ease. Each row
 * drives both parameterised tests: one samples the curve at three inner times, the other at its
 * two ends. The two EaseCurveParameters tests build their own curves; one changes the shape fields
 * between Of and Evaluate, the other passes times outside the range.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/tween/EaseCurve.h"

namespace satchel {
namespace {

// One table row. The order of expected must match the times array in MatchesThePennerEquations,
// which pairs the two by index.
struct CurvePoints {
    const char* name;
    Ease ease;
    std::array<float, 3> expected;  // at t = 0.15, 0.5 and 0.8
};

// GoogleTest finds this overload by the argument's namespace, and PrintToStringParamName turns its
// output into the test name. Each name must therefore be unique and hold just letters, digits and
// underscores.
void PrintTo(const CurvePoints& c, std::ostream* out) {
    *out << c.name;
}

// Reference values of the classic Penner equations (b = 0, c = 1, d = 1).
const CurvePoints kCurves[] = {
    {"Linear", Ease::Linear, {0.150000f, 0.500000f, 0.800000f}},
    {"InSine", Ease::InSine, {0.027630f, 0.292893f, 0.690983f}},
    {"OutSine", Ease::OutSine, {0.233445f, 0.707107f, 0.951057f}},
    {"InOutSine", Ease::InOutSine, {0.054497f, 0.500000f, 0.904508f}},
    {"InQuad", Ease::InQuad, {0.022500f, 0.250000f, 0.640000f}},
    {"OutQuad", Ease::OutQuad, {0.277500f, 0.750000f, 0.960000f}},
    {"InOutQuad", Ease::InOutQuad, {0.045000f, 0.500000f, 0.920000f}},
    {"InCubic", Ease::InCubic, {0.003375f, 0.125000f, 0.512000f}},
    {"OutCubic", Ease::OutCubic, {0.385875f, 0.875000f, 0.992000f}},
    {"InOutCubic", Ease::InOutCubic, {0.013500f, 0.500000f, 0.968000f}},
    {"InQuart", Ease::InQuart, {0.000506f, 0.062500f, 0.409600f}},
    {"OutQuart", Ease::OutQuart, {0.477994f, 0.937500f, 0.998400f}},
    {"InOutQuart", Ease::InOutQuart, {0.004050f, 0.500000f, 0.987200f}},
    {"InQuint", Ease::InQuint, {0.000076f, 0.031250f, 0.327680f}},
    {"OutQuint", Ease::OutQuint, {0.556295f, 0.968750f, 0.999680f}},
    {"InOutQuint", Ease::InOutQuint, {0.001215f, 0.500000f, 0.994880f}},
    {"InExpo", Ease::InExpo, {0.002762f, 0.031250f, 0.250000f}},
    {"OutExpo", Ease::OutExpo, {0.646447f, 0.968750f, 0.996094f}},
    {"InOutExpo", Ease::InOutExpo, {0.003906f, 0.500000f, 0.992188f}},
    {"InCirc", Ease::InCirc, {0.011314f, 0.133975f, 0.400000f}},
    {"OutCirc", Ease::OutCirc, {0.526783f, 0.866025f, 0.979796f}},
    {"InOutCirc", Ease::InOutCirc, {0.023030f, 0.500000f, 0.958258f}},
    {"InElastic", Ease::InElastic, {0.001381f, -0.015625f, -0.125000f}},
    {"OutElastic", Ease::OutElastic, {1.353553f, 1.015625f, 1.001953f}},
    {"InOutElastic", Ease::InOutElastic, {-0.003671f, 0.500000f, 1.003906f}},
    {"InBack", Ease::InBack, {-0.029168f, -0.087698f, 0.294198f}},
    {"OutBack", Ease::OutBack, {0.570284f, 1.087697f, 1.046451f}},
    {"InOutBack", Ease::InOutBack, {-0.068240f, 0.500000f, 1.092556f}},
    {"InBounce", Ease::InBounce, {0.054844f, 0.234375f, 0.697500f}},
    {"OutBounce", Ease::OutBounce, {0.170156f, 0.765625f, 0.940000f}},
    {"InOutBounce", Ease::InOutBounce, {0.034687f, 0.500000f, 0.886250f}},
};

class EaseCurveTest : public ::testing::TestWithParam<CurvePoints> {};

TEST_P(EaseCurveTest, MatchesThePennerEquations) {
    const EaseCurve curve = EaseCurve::Of(GetParam().ease);
    const float times[] = {0.15f, 0.5f, 0.8f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(curve.Evaluate(times[i]), GetParam().expected[i], 2e-5f) << "t = " << times[i];
}

TEST_P(EaseCurveTest, StartsAtZeroAndEndsAtOneExactly) {
    const EaseCurve curve = EaseCurve::Of(GetParam().ease);
    // The ends are compared exactly, which a bare formula does not always deliver: InExpo as
    // 2^(10(t - 1)) would give about 0.00098 at t = 0.
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Penner, EaseCurveTest, ::testing::ValuesIn(kCurves),
                         ::testing::PrintToStringParamName());

TEST(EaseCurveParameters, BackOvershootAndElasticAmplitudeAndPeriodShapeTheCurve) {
    EaseCurve back = EaseCurve::Of(Ease::OutBack);
    back.overshootOrAmplitude = 3.0f;
    // With overshoot s the curve is 1 + (s + 1)(t - 1)^3 + s(t - 1)^2, here 1 - 4 * 0.125 + 3 *
    // 0.25 = 1.25.
    EXPECT_NEAR(back.Evaluate(0.5f), 1.25f, 1e-5f);
    EXPECT_NEAR(back.Evaluate(0.8f), 1.088f, 1e-5f);

    EaseCurve spring = EaseCurve::Of(Ease::OutElastic);
    spring.overshootOrAmplitude = 2.0f;
    spring.period = 0.5f;
    EXPECT_NEAR(spring.Evaluate(0.15f), 1.691655f, 2e-5f);
    // Amplitude 2 and period 0.5 shift the sine by 0.5 / 2pi * asin(1 / 2) = 1/24. At t = 0.5 that
    // leaves 1 + 2 * 2^-5 * sin(330 degrees) = 0.96875.
    EXPECT_NEAR(spring.Evaluate(0.5f), 0.968750f, 2e-5f);

    EaseCurve both = EaseCurve::Of(Ease::InOutElastic);
    both.overshootOrAmplitude = 1.5f;
    both.period = 0.6f;
    EXPECT_NEAR(both.Evaluate(0.15f), 0.005735f, 2e-5f);
}

TEST(EaseCurveParameters, TimeOutsideZeroToOneIsClamped) {
    const EaseCurve curve = EaseCurve::Of(Ease::OutBack);
    // OutBack rises above 1 on its way (1.087697 at 0.5), so it is the time that is clamped, not
    // the result.
    EXPECT_EQ(curve.Evaluate(-0.5f), 0.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 1.0f);
}

}  // namespace
}  // namespace satchel
