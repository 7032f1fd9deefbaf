/*
 * Checks how canvas groups combine down a chain of four nested panels: Outer, Middle, Inner and
 * Leaf. Alphas multiply, while a false interactable or blocksRaycasts holds for what lies below,
 * until a group that ignores its parents starts afresh. The fixture sets up the groups, and the
 * tests read the result in three places: the computed effect, the collected draw list, and buttons
 * placed on the panels.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::MakeCanvas;
using testing::MakePanel;

class CanvasGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        RectTransform* canvas = MakeCanvas();
        outer = MakePanel("Outer", canvas, {0, 0}, {800, 800});
        middle = MakePanel("Middle", outer, {0, 0}, {600, 600});
        inner = MakePanel("Inner", middle, {0, 0}, {400, 400});
        leaf = MakePanel("Leaf", inner, {0, 0}, {200, 200});
        Group(outer).alpha = 0.5f;
        Group(middle).alpha = 0.5f;
        Group(middle).interactable = false;
        Group(middle).blocksRaycasts = false;
        Group(leaf).ignoreParentGroups = true;
        Group(leaf).alpha = 0.8f;
    }
    // Adds the group on first use, so the set-up can name a panel repeatedly. Calling it for Inner
    // would give that panel a group and spoil the case that relies on its having none.
    static CanvasGroup& Group(RectTransform* rect) {
        auto* group = rect->GetComponent<CanvasGroup>();
        return group ? *group : *rect->gameObject()->AddComponent<CanvasGroup>();
    }
    // The result includes the object's own group: Outer yields its own 0.5.
    static CanvasGroup::Effect Effect(RectTransform* rect) {
        return CanvasGroup::InheritedBy(*rect->gameObject());
    }

    RectTransform* outer = nullptr;
    RectTransform* middle = nullptr;
    RectTransform* inner = nullptr;
    RectTransform* leaf = nullptr;
};

TEST_F(CanvasGroupTest, ChildrenInheritAlphaInteractivityAndBlockingUntilAGroupIgnoresParents) {
    struct Case {
        const char* what;
        RectTransform* rect;
        float alpha;
        bool interactable;
        bool blocks;
    };
    // Middle gets 0.5 * 0.5 = 0.25 and Inner passes that on unchanged. Leaf keeps its own 0.8,
    // without the 0.25 from above.
    const Case cases[] = {
        {"outer", outer, 0.5f, true, true},
        {"middle", middle, 0.25f, false, false},
        {"inner, without a group", inner, 0.25f, false, false},
        {"leaf, ignoring its parents", leaf, 0.8f, true, true},
    };
    for (const Case& c : cases) {
        CanvasGroup::Effect e = Effect(c.rect);
        EXPECT_FLOAT_EQ(e.alpha, c.alpha) << c.what;
        EXPECT_EQ(e.interactable, c.interactable) << c.what;
        EXPECT_EQ(e.blocksRaycasts, c.blocks) << c.what;
    }
}

TEST_F(CanvasGroupTest, DisabledGroupHasNoEffect) {
    // With Middle out of the chain, only the 0.5 of Outer is left.
    Group(middle).SetEnabled(false);
    CanvasGroup::Effect e = Effect(inner);
    EXPECT_FLOAT_EQ(e.alpha, 0.5f);
    EXPECT_TRUE(e.interactable);
    EXPECT_TRUE(e.blocksRaycasts);
}

TEST_F(CanvasGroupTest, DrawListCarriesTheGroupsEffect) {
    inner->GetComponent<Image>()->color = Color(1, 0, 0, 0.5f);
    HeadlessRunner().Step();
    std::vector<DrawnGraphic> drawn = CanvasDrawList::Collect();
    ASSERT_EQ(drawn.size(), 4u);
    // Parents are drawn before their children, so index 2 is Inner and index 3 is Leaf.
    EXPECT_EQ(drawn[2].graphic->gameObject(), inner->gameObject());
    // The image's own alpha of 0.5 times the inherited 0.25.
    EXPECT_FLOAT_EQ(drawn[2].DrawColor().a, 0.125f);
    EXPECT_FALSE(drawn[2].blocksRaycasts);
    EXPECT_FLOAT_EQ(drawn[3].groupAlpha, 0.8f);
    EXPECT_TRUE(drawn[3].blocksRaycasts);
}

TEST_F(CanvasGroupTest, ButtonsBelowANonInteractableGroupDoNotRespond) {
    auto* blocked = inner->gameObject()->AddComponent<Button>();
    auto* free = leaf->gameObject()->AddComponent<Button>();
    EXPECT_FALSE(blocked->IsInteractable());
    EXPECT_TRUE(free->IsInteractable());
    // IsInteractable answers at once, but the shown state is checked only after a frame has run.
    HeadlessRunner().Step();
    EXPECT_EQ(blocked->currentState(), Selectable::SelectionState::Disabled);
}

}  // namespace
}  // namespace satchel
