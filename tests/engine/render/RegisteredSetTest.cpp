// The renderer's lists of enabled components: each member keeps its own place.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisteredSet.h"
#include "engine/render/RenderScene.h"

namespace satchel {
namespace {

// Checks a set whose members carry their own RegisteredSlot, handed to the set by reference
// through registeredSlot(). Removal may reorder the list, so larger results are compared through
// Sorted. The last test follows real renderers through creation, destruction and deactivation to
// the list RenderScene keeps.
struct Member {
    RegisteredSlot slot;
    RegisteredSlot& registeredSlot() { return slot; }
};

std::vector<Member*> Sorted(std::vector<Member*> members) {
    std::sort(members.begin(), members.end());
    return members;
}

TEST(RegisteredSetTest, AMemberLeavingGivesItsPlaceToTheLastAndEveryoneCanStillLeave) {
    Member a, b, c;
    RegisteredSet<Member> set;
    for (Member* m : {&a, &b, &c}) set.Add(m);
    set.Remove(&a);  // c moves into a's place
    EXPECT_EQ(Sorted(set.items()), Sorted({&b, &c}));
    // Leaves correctly only if c's slot was updated when c moved: c went from place 2 to place 0,
    // and the list now has just two entries.
    set.Remove(&c);
    EXPECT_EQ(set.items(), (std::vector<Member*>{&b}));
    set.Add(&a);
    set.Remove(&b);
    set.Remove(&a);
    EXPECT_TRUE(set.items().empty());
}

TEST(RegisteredSetTest, JoiningTwiceLeavingAsAStrangerAndRejoiningAfterAClearAreHarmless) {
    Member a, b;
    RegisteredSet<Member> set;
    set.Add(&a);
    set.Add(&a);
    set.Remove(&b);
    EXPECT_EQ(set.items(), (std::vector<Member*>{&a}));
    set.Clear();  // a still holds its old place
    set.Add(&b);
    // After the clear, b has taken the first place, which a's old slot still names. Add must see
    // that the entry there is not a, or a would be left out as already present.
    set.Add(&a);
    EXPECT_EQ(Sorted(set.items()), Sorted({&a, &b}));
    set.Remove(&a);
    EXPECT_EQ(set.items(), (std::vector<Member*>{&b}));
}

TEST(RegisteredSetTest, ARendererMadeAfterOneWasDestroyedTakesAFreePlaceAndAllAreListed) {
    ResetEngineState();
    std::vector<MeshRenderer*> renderers;
    for (const char* name : {"A", "B", "C"})
        renderers.push_back(MeshRenderer::CreatePrimitive(PrimitiveType::Cube, name));
    HeadlessRunner runner;
    runner.Step();
    DestroyImmediate(renderers[0]->gameObject());
    renderers[0] = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "D");
    runner.Step();
    // Switching the object off must take its renderer off the list without destroying it, which
    // leaves D and B.
    renderers[2]->gameObject()->SetActive(false);
    auto listed = RenderScene::Get().meshRenderers().items();
    std::sort(listed.begin(), listed.end());
    std::vector<MeshRenderer*> expected{renderers[0], renderers[1]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace satchel
