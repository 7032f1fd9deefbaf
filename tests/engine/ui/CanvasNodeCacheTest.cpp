/*
 * Checks that the canvas draw list does not go stale when the object tree changes after a first
 * collection. The fixture builds a small tree, runs a frame and collects once, which fills the
 * cache. Each parameter then applies one change to that tree, and the next list must match the
 * words the parameter expects. Drawn turns a list into such words, so a case can state its outcome
 * as plain strings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace satchel {
namespace {

using testing::MakeCanvas;
using testing::MakePanel;
using testing::MakeRect;

// A small tree whose draw list has been collected once, so its parts are cached.
struct Tree {
    RectTransform* panel = nullptr;
    RectTransform* child = nullptr;
    // Has no graphic, so it is absent from the list until a case adds an image.
    RectTransform* bare = nullptr;
    // Inactive from the start; it gives a case somewhere to move a visible child out of sight.
    RectTransform* hidden = nullptr;
};

// What a list draws, one word each: the object's name, "+text" for a text, "@alpha" below 1.
std::vector<std::string> Drawn() {
    std::vector<std::string> words;
    for (const DrawnGraphic& drawn : CanvasDrawList::Collect()) {
        std::ostringstream word;
        word << drawn.graphic->gameObject()->name;
        // An object with both an image and a text comes up twice, once plain and once with the
        // suffix.
        if (drawn.text) word << "+text";
        if (drawn.groupAlpha < 1.0f) word << "@" << drawn.groupAlpha;
        words.push_back(word.str());
    }
    return words;
}

struct ChangeCase {
    const char* name;
    // Runs after the first collection. A change that takes hold only with a frame has to step the
    // world itself.
    std::function<void(Tree&)> change;
    std::vector<std::string> drawn;
};

// GoogleTest finds this by its name and argument type. The suite also builds its test names from
// the output, so each name must be unique and made of letters, digits or underscores.
void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class CanvasNodeCacheTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override {
        ResetEngineState();
        RectTransform* canvas = MakeCanvas();
        tree.panel = MakePanel("Panel", canvas, {0, 0}, {400, 400});
        tree.child = MakePanel("Child", tree.panel, {0, 0}, {100, 100});
        tree.bare = MakeRect("Bare", canvas, {200, 0}, {100, 100});
        tree.hidden = MakeRect("Hidden", canvas, {-200, 0}, {100, 100});
        tree.hidden->gameObject()->SetActive(false);
        World::Get().Step(1.0f / 60.0f);
        // Does two jobs: it confirms the starting list and fills the cache. Without this
        // collection the list in the test body would be the first one, and a stale cache could not
        // show up.
        ASSERT_EQ(Drawn(), (std::vector<std::string>{"Panel", "Child"}));
    }

    Tree tree;
};

TEST_P(CanvasNodeCacheTest, AChangeAfterTheListWasCachedShowsInTheNextList) {
    GetParam().change(tree);
    // No frame runs between the change and this list, unless the case stepped one, so the cache
    // cannot count on a frame to refresh it.
    EXPECT_EQ(Drawn(), GetParam().drawn);
}

Image* ImageOf(RectTransform* rect) {
    return rect->gameObject()->GetComponent<Image>();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasNodeCacheTest,
    ::testing::Values(ChangeCase{"ImageAddedToABareObject",
                                 [](Tree& t) { t.bare->gameObject()->AddComponent<Image>(); },
                                 {"Panel", "Child", "Bare"}},
                      ChangeCase{"TextAddedBesideAnImage",
                                 [](Tree& t) { t.panel->gameObject()->AddComponent<Text>(); },
                                 {"Panel", "Panel+text", "Child"}},
                      ChangeCase{"ImageDestroyedAtOnce",
                                 [](Tree& t) { World::Get().DestroyImmediate(ImageOf(t.child)); },
                                 {"Panel"}},
                      ChangeCase{"ImageDestroyedAtTheEndOfTheFrame",
                                 [](Tree& t) {
                                     // Unlike DestroyImmediate this waits for the end of the
                                     // frame, hence the step that follows.
                                     World::Get().Destroy(ImageOf(t.child));
                                     World::Get().Step(1.0f / 60.0f);
                                 },
                                 {"Panel"}},
                      ChangeCase{"ImageDisabled",
                                 [](Tree& t) { ImageOf(t.child)->SetEnabled(false); },
                                 {"Panel"}},
                      ChangeCase{"GroupAdded",
                                 [](Tree& t) {
                                     // Set on the panel only, yet the child's word must change as
                                     // well, since it inherits the alpha.
                                     t.panel->gameObject()->AddComponent<CanvasGroup>()->alpha =
                                         0.5f;
                                 },
                                 {"Panel@0.5", "Child@0.5"}},
                      ChangeCase{"ChildMovedUnderAHiddenObject",
                                 [](Tree& t) { t.child->SetParent(t.hidden, false); },
                                 {"Panel"}},
                      ChangeCase{"ChildRenamed",
                                 [](Tree& t) { t.child->gameObject()->name = "Renamed"; },
                                 {"Panel", "Renamed"}},
                      ChangeCase{"ChildFreedAndABareObjectMadeInItsPlace",
                                 [](Tree& t) {
                                     // The new object may take over the memory of the freed one.
                                     // It has no graphic, so parts cached for the old child and
                                     // wrongly reused would show as an extra word.
                                     World::Get().DestroyAndRelease({t.child->gameObject()});
                                     MakeRect("Fresh", t.panel, {0, 0}, {100, 100});
                                 },
                                 {"Panel"}}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace satchel
