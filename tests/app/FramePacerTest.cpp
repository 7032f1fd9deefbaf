/*
 * Checks how a frame pacer chooses its pace from the display's vsync rate and the game's target
 * rate. A table of cases goes through one test, which configures a new pacer and compares its
 * sleep rate and frame length.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/FramePacer.h"

namespace satchel {
namespace {

struct PacingCase {
    const char* name;
    int vsyncRate;        // 0: the swap does not wait
    int framesPerSecond;  // the game's target
    // The rate to sleep towards; 0 when the swap does the waiting.
    int sleepRate;
    float frameSeconds;
};

void PrintTo(const PacingCase& c, std::ostream* out) {
    *out << c.name;
}

class FramePacerTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacerTest, SleepsOnlyWithoutVsyncAndAimsAtTheRateThatPaces) {
    const PacingCase& c = GetParam();
    FramePacer pacer;
    pacer.Configure(c.vsyncRate, c.framesPerSecond);
    EXPECT_EQ(pacer.sleepRate(), c.sleepRate);
    EXPECT_FLOAT_EQ(pacer.frameSeconds(), c.frameSeconds);
}

// Vsync decides whenever there is one, faster or slower than the target: 144 against 60 gives
// frames of 1/144 second. The target counts when the vsync rate is 0.
INSTANTIATE_TEST_SUITE_P(Pacing, FramePacerTest,
                         ::testing::Values(PacingCase{"VsyncAtTheTarget", 60, 60, 0, 1.0f / 60},
                                           PacingCase{"VsyncAboveTheTarget", 144, 60, 0,
                                                      1.0f / 144},
                                           PacingCase{"VsyncBelowTheTarget", 50, 60, 0, 1.0f / 50},
                                           PacingCase{"NoVsync", 0, 30, 30, 1.0f / 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace satchel
