// What a player sees of a monster: the flash of a hit and the animator's parameters.

#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "src/monsters/MonsterLook.h"
#include "tests/src/monsters/MonsterFixture.h"

namespace satchel {
namespace {

using testing::MonsterFixture;

// Puts a MonsterLook on the fixture's monster and checks what it shows. Dress must come after the
// monster has been spawned, because it hangs the model and the look component on that monster.
class MonsterLookTest : public MonsterFixture {
protected:
    // A wanderer whose model is one green part, without an animation of its own.
    void Dress() {
        Transform* model = GameObject::Create("Model", monster->transform())->transform();
        animator = model->gameObject()->AddComponent<Animator>();
        part = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Part", model);
        // Green is the colour the fade has to return to, so the test can tell a finished fade from
        // a part still flashing.
        part->SetSharedMaterial(Material::Create(Color::green()));
        look = monster->gameObject()->AddComponent<MonsterLook>();
        look->animator = animator;
        look->flashParts = {part};
        // One step lets the new components start before a test hits the monster or reads a flag.
        runner.Step();
    }
    Animator* animator = nullptr;
    MeshRenderer* part = nullptr;
    MonsterLook* look = nullptr;
};

TEST_F(MonsterLookTest, AShotFlashesThePartsAndTheyFadeBack) {
    Build({"#.#", "#.#", "#M#"});
    // The empty mask keeps sight out of this test, leaving the hit as the only event.
    SpawnWanderer(/*walkToEnd=*/true)->detectionLayerMask = 0;
    Dress();
    health->TakeDamage(10);
    // Checked without a step in between, so the flash colour and the trigger have to be set inside
    // TakeDamage itself.
    EXPECT_EQ(part->material().color, look->flashColor);
    EXPECT_TRUE(animator->IsTriggerSet(MonsterLook::kHitTrigger));
    EXPECT_TRUE(monster->IsWandererAtRest()) << "the flash must not hold up the monster's step";
    runner.RunFor(look->flashSeconds + 0.05f);
    EXPECT_EQ(part->material().color, Color::green());
}

TEST_F(MonsterLookTest, WalkingWhileItStepsAndTalkingOnceItCaughtThePlayer) {
    Build({"#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#M#"});
    SpawnWanderer(/*walkToEnd=*/true);
    monster->interactionMode = InteractionMode::StopAndChat;
    Dress();
    EXPECT_FALSE(animator->GetBool(MonsterLook::kWalkingFlag));
    runner.RunUntil([&] { return !monster->IsWandererAtRest(); });
    // The animator flag follows the monster's state, so one more frame is given for the look to
    // pick up the change.
    runner.Step();
    EXPECT_TRUE(animator->GetBool(MonsterLook::kWalkingFlag));
    // Two units ahead of wherever the monster is by now, since it has already left its starting
    // cell.
    PlacePlayer(monster->transform()->position() + Vec3{0, 0, 2});
    ASSERT_TRUE(runner.RunUntil([&] { return monster->isPlayerDetected; }));
    runner.Step();
    EXPECT_TRUE(animator->GetBool(MonsterLook::kTalkingFlag));
    EXPECT_FALSE(animator->GetBool(MonsterLook::kWalkingFlag));
}

}  // namespace
}  // namespace satchel
