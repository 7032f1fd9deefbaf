// Meeting the first map's monsters: a hit shows on the screen, a shot monster leaves its body,
// the talking one carries its story, and death opens the death panel.

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/MonsterTemplates.h"
#include "scenes/Scenes.h"
#include "src/content/GameContent.h"
#include "src/dialogue/InkDialogueManager.h"
#include "src/game/PlayerStats.h"
#include "src/game/PlayerUIManager.h"
#include "src/maze/UnifiedMazeGenerator.h"
#include "src/monsters/EnemyHealth.h"
#include "src/monsters/MonsterController.h"
#include "src/player/PlayerController.h"

namespace satchel {
namespace {

class Expedition01MonstersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        std::vector<std::string> problems;
        GameContent::Load(std::string(SATCHEL_SOURCE_DIR) + "/assets", problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        RegisterScenes();
        ASSERT_TRUE(SceneManager::LoadSceneNow("Expedition01"));
        player = FindObjectOfType<PlayerController>();
        maze = FindObjectOfType<UnifiedMazeGenerator>();
        outcome = FindObjectOfType<PlayerUIManager>(true);
        ASSERT_TRUE(runner.RunUntil([&] { return player->positionInitialized; }, 2.0f));
    }
    // The level's own monsters make way for one of a kind one cell ahead on the way out, facing
    // the player. It stands still: a patroller never introduced to the maze has no path.
    GameObject* FaceToFace(const Template& kind) {
        for (MonsterController* monster : FindObjectsOfType<MonsterController>())
            DestroyImmediate(monster->gameObject());
        Vec3 cell = maze->GridToWorldPosition(maze->solutionPath[2]);
        Vec3 towardPlayer = player->transform()->position() - cell;
        GameObject* monster = Instantiate(kind, cell, Quat::LookRotation(towardPlayer));
        monster->GetComponent<MonsterController>()->aiBehavior = AIBehavior::PatrolMazePath;
        player->transform()->SetRotation(Quat::LookRotation(-towardPlayer));
        player->targetRotation = player->transform()->eulerAngles();
        return monster;
    }

    HeadlessRunner runner;
    PlayerController* player = nullptr;
    UnifiedMazeGenerator* maze = nullptr;
    PlayerUIManager* outcome = nullptr;
};

TEST_F(Expedition01MonstersTest, TheLevelPlacesMonsters) {
    EXPECT_FALSE(maze->activeMonsters.empty());
}

// Until the dialogue box is built the conversation is told in the log.
TEST_F(Expedition01MonstersTest, TheLostMinerStopsAndTellsItsStory) {
    auto* miner =
        FaceToFace(MonsterTemplates::LostMiner("RuinsBody"))->GetComponent<MonsterController>();
    ASSERT_TRUE(runner.RunUntil([&] { return miner->isPlayerDetected; }, 3.0f));
    EXPECT_TRUE(Log::Contains("Triggering dialogue for player: lost_miner"));
    ASSERT_TRUE(player->InConversation());
    runner.RunFor(0.6f);  // the line types in half a second
    auto* presenter = FindObjectOfType<InkDialogueManager>();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->dialogueBoxText->gameObject()->GetComponent<Text>()->text(),
              "站住……别开枪！我不是怪物。");
    EXPECT_EQ(PlayerStats::Instance->CurrentHealth(), PlayerStats::Instance->MaxHealth());
}

TEST_F(Expedition01MonstersTest, AGhoulsHitFlashesTheScreenAndShortensTheBar) {
    FaceToFace(MonsterTemplates::Ghoul("RuinsBody"));
    ASSERT_NE(outcome, nullptr);
    ASSERT_TRUE(runner.RunUntil([] { return PlayerStats::Instance->CurrentHealth() < 60; }, 4.0f));
    EXPECT_GT(outcome->hurtEffectCanvasGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(outcome->healthBarSlider->value(), 50.0f);
    runner.RunFor(1.0f);
    EXPECT_FLOAT_EQ(outcome->hurtEffectCanvasGroup->alpha, 0.0f);
}

TEST_F(Expedition01MonstersTest, AShotCrawlerLeavesItsBodyWhereItStood) {
    Ref<GameObject> crawler = FaceToFace(MonsterTemplates::Crawler("RuinsBody"));
    Vec3 cell = crawler->transform()->position();
    for (int shot = 0; shot < 10 && crawler; ++shot) {
        player->FireWeapon();
        runner.RunFor(0.4f);
    }
    ASSERT_FALSE(crawler);
    GameObject* body = GameObject::FindWithTag("deadbody_chest");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform()->position(), cell);
}

TEST_F(Expedition01MonstersTest, DeathOpensTheDeathPanel) {
    PlayerStats::Instance->TakeDamage(PlayerStats::Instance->MaxHealth());
    runner.Step();
    EXPECT_TRUE(outcome->deathPanel->activeSelf());
    EXPECT_FALSE(outcome->settlementPanel->activeSelf());
}

}  // namespace
}  // namespace satchel
