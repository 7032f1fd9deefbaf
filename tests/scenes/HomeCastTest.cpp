/*
 * Plays one conversation at the home base, from the tap on a character's card to the last line.
 * The fixture loads the shipped content and the home scene on top of a temporary data folder. The
 * test then acts through input lines alone and, between them, reads the map, the player and the
 * dialogue presenter to see what each line changed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/MapController.h"
#include "src/base/NPCButtonInteraction.h"
#include "src/dialogue/InkDialogueManager.h"
#include "src/player/PlayerController.h"
#include "tests/engine/io/TemporaryFolder.h"
#include "tests/scenes/ShippedGame.h"

namespace satchel {
namespace {

// The home base with the shipped cast, in a data folder of its own.
class HomeCastTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartWithShippedContent();
        // A failed ASSERT in a called function returns from that function alone, so SetUp has to
        // check for it and stop here itself.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(folder.InstallAsDataFolder());
        ASSERT_TRUE(SceneManager::LoadSceneNow("BaseHomeAndWorldMap"));
        EventSystem::Get();
        runner.Step(3);
    }

    TemporaryFolder folder;
    HeadlessRunner runner;
};

TEST_F(HomeCastTest, ATappedCharacterIsGlidedToAndTalksWithPortraitTypingAndChoices) {
    auto* button = GameObject::Find("NPCButton2")->GetComponent<NPCButtonInteraction>();
    ASSERT_TRUE(button->assignedActor);
    const std::string name = button->assignedActor->actorName;
    auto* map = button->gameObject()->GetComponentInParent<MapController>();
    ASSERT_NE(map, nullptr);
    const Vec3 frameCentre = MapController::GetWorldCenter(*map->boundaryRectTransform);
    const auto* card = button->gameObject()->GetComponent<RectTransform>();
    // Measured before the tap, because the check after it wants a strictly smaller distance; a
    // card already at the centre could not pass.
    const float before = (MapController::GetWorldCenter(*card) - frameCentre).magnitude();

    PlayInputLines(runner, "click NPCButton2\nwait 1\n");
    EXPECT_LT((MapController::GetWorldCenter(*card) - frameCentre).magnitude(), before);

    auto* player = FindObjectOfType<PlayerController>();
    ASSERT_TRUE(player->InConversation());
    auto* presenter = FindObjectOfType<InkDialogueManager>();
    EXPECT_EQ(presenter->lastCharacterName, name);
    EXPECT_EQ(presenter->characterNameText->gameObject()->GetComponent<Text>()->text(), name);
    EXPECT_EQ(presenter->charactersPos[2], name);
    EXPECT_FALSE(presenter->isDisplayingText);
    // Every story of the cast asks one question before it ends, or ends quietly.
    for (int press = 0; press < 8 && !GameObject::Find("Choice Button"); ++press)
        PlayInputLines(runner, "key Return\nwait 0.6\n");
    // The loop above gives up after eight presses, about 4.8 seconds of waiting, so a story
    // without a question arrives here with no button and skips the answer.
    if (GameObject::Find("Choice Button")) {
        PlayInputLines(runner, "click Choice Button\nwait 0.6\nkey Return\nwait 1.5\n");
    }
    EXPECT_FALSE(player->InConversation());
}

}  // namespace
}  // namespace satchel
