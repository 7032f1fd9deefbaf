#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Vec3.h"

namespace satchel {
namespace {

// Settles towards a point at a fixed speed in the fixed step, as the avatar does after a bounce.
class Settler : public Component {
public:
    Vec3 target;
    float speed = 5.0f;
    void FixedUpdate() override {
        transform()->SetPosition(
            Vec3::MoveTowards(transform()->position(), target, speed * Time::deltaTime));
    }
};

// Frame lengths as a paced loop measures them: steady, or wobbling around the pacing.
struct Pacing {
    const char* name;
    std::vector<float> frames;  // repeated in turn
};

void PrintTo(const Pacing& p, std::ostream* out) {
    *out << p.name;
}

class FixedStepTest : public ::testing::TestWithParam<Pacing> {
protected:
    void SetUp() override { ResetEngineState(); }
};

TEST_P(FixedStepTest, SettlingMovesOnEveryFrameAtTheFramePacing) {
    auto* settler = GameObject::Create("s")->AddComponent<Settler>();
    settler->target = {0.45f, 0, 0};
    World::Get().Step(1.0f / 60.0f);  // wakes and starts it
    settler->transform()->SetPosition({});
    const std::vector<float>& frames = GetParam().frames;
    int still = 0;
    int moving = 0;
    for (int i = 0; settler->transform()->position() != settler->target && i < 60; ++i) {
        Vec3 before = settler->transform()->position();
        World::Get().Step(frames[i % frames.size()]);
        ++(settler->transform()->position() == before ? still : moving);
    }
    EXPECT_EQ(still, 0);
    // 0.45 units at 5 a second: six steps of a sixtieth, the last one short.
    EXPECT_EQ(moving, 6);
}

INSTANTIATE_TEST_SUITE_P(Frames, FixedStepTest,
                         ::testing::Values(Pacing{"Steady", {1.0f / 60.0f}},
                                           Pacing{"Wobbling", {0.0150f, 0.0183f, 0.0163f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace satchel
