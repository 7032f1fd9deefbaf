/*
 * Assembles shooting props for a maze map: a pool holding the trail and impact templates, and a
 * dummy made of one collider, two coloured primitives and enemy health. The pool is built apart
 * from the dummy, so a map can have shooting without a target. The dummy gets no position here;
 * the full range hands the maze to its PracticeTarget.
 */
#include "scenes/Expedition01Range.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/MazeLevelTemplates.h"
#include "scenes/ShotEffects.h"
#include "src/maze/BaseMazeGenerator.h"
#include "src/monsters/EnemyHealth.h"
#include "src/player/BulletPoolManager.h"
#include "src/props/PracticeTarget.h"

namespace satchel {

void BuildBulletPool() {
    auto* pool = GameObject::Create("BulletPool")->AddComponent<BulletPoolManager>();
    pool->trailTemplate = ShotEffects::Trail();
    pool->impactTemplate = ShotEffects::Impact();
}

GameObject* BuildPracticeDummy(const std::string& bodyLootTable) {
    // Both materials are made on the first call and shared by later dummies, so changing one
    // recolours them all.
    static const auto cloth = Material::Create(Color::FromBytes(200, 60, 48));
    static const auto straw = Material::Create(Color::FromBytes(222, 196, 120));
    GameObject* target = GameObject::Create("PracticeTarget");
    target->tag = "Enemy";
    target->AddComponent<BoxCollider>()->SetSize({0.5f, 1.0f, 0.3f});
    MeshRenderer* body =
        MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Body", target->transform());
    body->SetSharedMaterial(cloth);
    // With primitives one unit across, the body spans -0.5 to 0.2 and the head 0.2 to 0.48, so
    // they meet and stay within the collider's height of 1.0.
    body->transform()->SetLocalPosition({0, -0.15f, 0});
    body->transform()->SetLocalScale({0.42f, 0.7f, 0.24f});
    MeshRenderer* head =
        MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, "Head", target->transform());
    head->SetSharedMaterial(straw);
    head->transform()->SetLocalPosition({0, 0.34f, 0});
    head->transform()->SetLocalScale({0.28f, 0.28f, 0.28f});
    target->AddComponent<EnemyHealth>()->deadbodyChestTemplate =
        MazeLevelTemplates::Body(bodyLootTable);
    return target;
}

void BuildExpedition01WeaponRange(BaseMazeGenerator* maze, const std::string& bodyLootTable) {
    BuildBulletPool();
    BuildPracticeDummy(bodyLootTable)->AddComponent<PracticeTarget>()->maze = maze;
}

}  // namespace satchel
