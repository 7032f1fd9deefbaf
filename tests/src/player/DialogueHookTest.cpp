/*
 * Checks the two ways a conversation starts from the player's side: a direct call to the player's
 * hook, and a mine that fires when the player stands in its volume. Both hand a story to the
 * presenter object of DialogueFixture, and the tests read the result from that object's active
 * state, the line text and the log. The player must have gone through its scene arrival first,
 * because that is when it finds the dialogue box.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "src/player/MineTriggerDuiHuaKuang.h"
#include "src/player/PlayerController.h"
#include "tests/src/dialogue/DialogueFixture.h"

namespace satchel {

namespace {

class DialogueHookTest : public DialogueFixture {
protected:
    // The base fixture goes first, since it provides the dialogue box the player looks for on
    // arrival. OnSceneLoaded is then called by hand to run that search, and the log is cleared
    // last so that no setup message satisfies a test.
    void SetUp() override {
        DialogueFixture::SetUp();
        GameObject* avatar = GameObject::Create("Player");
        avatar->tag = "Player";
        avatar->AddComponent<BoxCollider>()->SetSize(Vec3(0.5f, 1, 0.5f));
        player = avatar->AddComponent<PlayerController>();
        runner.Step(2);
        player->OnSceneLoaded(SceneManager::GetActiveScene());
        Log::ClearCapture();
    }
    // Makes a mine at the given place. The story may be null, and it is set before the step so
    // that it is in place when the overlap is first noticed.
    MineTriggerDuiHuaKuang* Mine(Vec3 at, StoryAssetRef story) {
        GameObject* mine = GameObject::Create("Mine");
        mine->transform()->SetPosition(at);
        auto* volume = mine->AddComponent<BoxCollider>();
        volume->SetIsTrigger(true);
        auto* trigger = mine->AddComponent<MineTriggerDuiHuaKuang>();
        trigger->inkJSON = std::move(story);
        runner.Step();
        return trigger;
    }

    PlayerController* player = nullptr;
};

TEST_F(DialogueHookTest, TheHookOpensTheBoxFoundOnArrivalAndKeepsTheKeysForTheConversation) {
    ASSERT_EQ(player->inkDuiHuaKuang.get(), presenterObject);
    player->TriggerDuiHuaKuangDaKaiHeGeiTEXT(Story("other"));
    EXPECT_TRUE(presenterObject->activeSelf());
    EXPECT_TRUE(player->InConversation());
    EXPECT_TRUE(Log::Contains("找到对话管理器，启动怪物对话并准备跳转"));
    Input::PressKey(Key::Space);  // continues, does not fire
    runner.Step();
    Input::ReleaseKey(Key::Space);
    EXPECT_EQ(lineText->text(), "另一个故事的第一句。");
}

// The mine lies right on the player, so it fires without any movement. The log count of 1 after
// further frames shows that the lasting overlap does not fire it again.
TEST_F(DialogueHookTest, AMineForcesItsConversationOnceAndGoes) {
    Mine(player->transform()->position(), Story("other"));
    runner.Step(2);
    EXPECT_TRUE(presenterObject->activeSelf());
    EXPECT_EQ(Log::Count("地雷被触发，强制启动对话！"), 1);
    EXPECT_EQ(GameObject::Find("Mine"), nullptr);
}

// The mine counts as triggered even though its story is null, while the presenter stays inactive
// and the log gives the reason.
TEST_F(DialogueHookTest, AMineWithoutAStoryIsSpentAndOpensNothing) {
    MineTriggerDuiHuaKuang* mine = Mine(player->transform()->position(), nullptr);
    runner.Step(2);
    EXPECT_TRUE(mine->hasTriggered);
    EXPECT_FALSE(presenterObject->activeSelf());
    EXPECT_TRUE(Log::ContainsAny("没有指定剧本"));
}

}  // namespace

}  // namespace satchel
