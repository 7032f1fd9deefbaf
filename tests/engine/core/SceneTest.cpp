/*
 * Follows a scene change from request to end of frame: which objects go, which stay and what the
 * load reports. The fixture resets the engine, clears the shared journal, registers two scenes
 * that each make one labelled Recorder, and loads "First" at once, so a test starts with that
 * scene active. Tests then request "Second" or an unregistered name and step the runner, since a
 * request alone doesn't switch scenes.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace satchel {
namespace {

using testing::Journal;
using testing::Recorder;

// Leaves things behind when it goes: a drop of its scene, and one marked to survive loads.
class Dropper : public Component {
public:
    // The drop carries a Dropper too, so taking a drop down can make yet another one.
    void OnDisable() override { GameObject::Create("Drop")->AddComponent<Dropper>(); }
    void OnDestroy() override {
        // Searches inactive objects as well, so several Droppers going away leave a single
        // Keepsake.
        if (GameObject::FindIncludingInactive("Keepsake")) return;
        DontDestroyOnLoad(GameObject::Create("Keepsake"));
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        // The journal outlives each test; entries from an earlier one could otherwise satisfy the
        // search for "second.Awake".
        Journal().clear();
        SceneManager::Register("First", [] {
            GameObject::Create("FirstThing")->AddComponent<Recorder>()->label = "first";
        });
        SceneManager::Register("Second", [] {
            GameObject::Create("SecondThing")->AddComponent<Recorder>()->label = "second";
        });
        ASSERT_TRUE(SceneManager::LoadSceneNow("First"));
    }
    HeadlessRunner runner;
};

TEST_F(SceneTest, SwitchHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    auto* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    auto* child = GameObject::Create("KeeperChild", keeper->transform());
    Ref<GameObject> old(GameObject::Find("FirstThing"));
    std::vector<std::string> loaded;
    Connection connection = SceneManager::sceneLoaded().Connect([&](const Scene& s) {
        loaded.push_back(s.name);
        // The new scene's objects have woken before the event.
        EXPECT_NE(std::find(Journal().begin(), Journal().end(), "second.Awake"), Journal().end());
    });
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_TRUE(old);
    runner.Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(loaded, std::vector<std::string>{"Second"});
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    // Only Keeper was marked; its child survives by hanging below it.
    EXPECT_EQ(GameObject::Find("KeeperChild"), child->transform()->gameObject());
    EXPECT_NE(GameObject::Find("SecondThing"), nullptr);
}

TEST_F(SceneTest, ObjectsMadeWhileTheSceneUnloadsGoWithItUnlessKept) {
    GameObject::Create("Doomed")->AddComponent<Dropper>();
    runner.Step();
    SceneManager::LoadScene("Second");
    runner.Step();
    EXPECT_EQ(GameObject::FindIncludingInactive("Doomed"), nullptr);
    EXPECT_EQ(GameObject::FindIncludingInactive("Drop"), nullptr);
    EXPECT_NE(GameObject::FindIncludingInactive("Keepsake"), nullptr);
    EXPECT_NE(GameObject::Find("SecondThing"), nullptr);
    // Drops beget drops here, so the unload has to come to an end without reporting this error.
    EXPECT_FALSE(Log::Contains("kept creating", LogLevel::Error));
}

TEST_F(SceneTest, UnknownSceneIsOneErrorLineAndNoChange) {
    SceneManager::LoadScene("Nowhere");
    runner.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_NE(GameObject::Find("FirstThing"), nullptr);
    // Counted before the async request below, so the single line comes from LoadScene and its
    // step.
    EXPECT_EQ(Log::captured().size(), 1u);
    EXPECT_TRUE(Log::Contains("Nowhere", LogLevel::Error));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    runner.Step(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    op->allowSceneActivation = true;
    // One frame after permission is enough to switch scenes and take progress from 0.9 to 1.
    runner.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
}

}  // namespace
}  // namespace satchel
