/*
 * Feeds a guide three lessons whose conditions are plain lambdas and follows the banner text, the
 * lesson index and the log as they are met. The second and third conditions hold from the start,
 * which shows that only the current lesson's condition counts.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/props/TutorialGuide.h"

namespace satchel {
namespace {

TEST(TutorialGuideTest, LessonsAreTaughtInOrderEvenWhenALaterTaskIsDoneFirst) {
    ResetEngineState();
    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* banner = GameObject::CreateWith<RectTransform>("Banner", canvas->transform());
    auto* words =
        GameObject::CreateWith<RectTransform>("Words", banner->transform())->AddComponent<Text>();
    auto* guide = GameObject::Create("Guide")->AddComponent<TutorialGuide>();
    bool walked = false;
    bool opened = true;  // done before its turn
    // The lambdas capture the local flags by reference, so changing a flag here is seen by the
    // guide on its next frame.
    guide->lessons = {{"走一步", [&] { return walked; }},
                      {"开门", [&] { return opened; }},
                      {"撤离", [] { return true; }}};
    guide->banner = banner;
    guide->lessonText = words;
    HeadlessRunner runner;
    runner.Step(3);
    EXPECT_EQ(words->text(), "走一步");
    EXPECT_EQ(guide->currentLesson, 0);
    walked = true;
    runner.Step();
    // The door is already open, yet this lesson still gets its own frame on screen instead of
    // being skipped.
    EXPECT_EQ(words->text(), "开门");
    runner.Step(5);  // one lesson a frame, and the last one stays
    EXPECT_EQ(words->text(), "撤离");
    // The last condition is true as well, but the index stops at 2 rather than running off the
    // list.
    EXPECT_EQ(guide->currentLesson, 2);
    EXPECT_EQ(Log::Count("<color=cyan>[新手教学]</color> 开门"), 1);
    EXPECT_EQ(Log::Count("<color=cyan>[新手教学]</color> 撤离"), 1);
}

}  // namespace
}  // namespace satchel
