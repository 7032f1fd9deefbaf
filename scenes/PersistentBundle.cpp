#include "scenes/PersistentBundle.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/MazeLevelTemplates.h"
#include "src/game/PlayerStats.h"
#include "src/player/PlayerController.h"
#include "src/props/CameraFollow.h"

namespace satchel {

namespace {

constexpr float kEyeHeight = 0.3f;
constexpr unsigned kMinimapMask = 1u << MazeLevelTemplates::MinimapLayer;

void BuildEyeCamera(Transform* avatar) {
    auto* eye = GameObject::Create("Main Camera", avatar);
    eye->tag = "MainCamera";
    eye->transform()->SetLocalPosition({0, kEyeHeight, 0});
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 70.0f;
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 60.0f;
    camera->cullingMask = ~kMinimapMask;
    camera->backgroundColor = Color::FromBytes(18, 22, 34);
}

// An arrow over the avatar that only the minimap sees: it turns with the avatar.
void BuildHeadingArrow(Transform* avatar) {
    auto arrowMaterial = Material::Create(Color::FromBytes(255, 214, 64), Shading::Unlit);
    auto* arrow = GameObject::Create("MinimapArrow", avatar);
    arrow->transform()->SetLocalPosition({0, 3.0f, 0});
    arrow->layer = MazeLevelTemplates::MinimapLayer;
    auto* shaft = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Shaft", arrow->transform());
    shaft->transform()->SetLocalScale({0.25f, 0.05f, 0.6f});
    auto* head = MeshRenderer::CreatePrimitive(PrimitiveType::Cube, "Head", arrow->transform());
    head->transform()->SetLocalPosition({0, 0, 0.3f});
    head->transform()->SetLocalEulerAngles({0, 45, 0});
    head->transform()->SetLocalScale({0.42f, 0.05f, 0.42f});
    for (MeshRenderer* part : {shaft, head}) {
        part->SetSharedMaterial(arrowMaterial);
        part->gameObject()->layer = MazeLevelTemplates::MinimapLayer;
    }
}

GameObject* BuildMinimap(Transform* avatar) {
    auto* minimap = GameObject::Create("MiniMap");
    auto* cameraObject = GameObject::Create("MiNiMapCamera", minimap->transform());
    cameraObject->transform()->SetPosition(avatar->position() + Vec3{0, 14, -0.01f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.5f;
    camera->depth = 1.0f;
    camera->rect = {0.79f, 0.6f, 0.195f, 0.3467f};
    camera->cullingMask = (1u << Layers::Default) | kMinimapMask;
    camera->backgroundColor = Color::FromBytes(12, 14, 20);
    auto* follow = cameraObject->AddComponent<CameraFollow>();
    follow->target = avatar;
    follow->smoothSpeed = 0.3f;
    return minimap;
}

void BuildAvatar() {
    auto* avatar = GameObject::Create("Player");
    avatar->tag = "Player";
    avatar->AddComponent<BoxCollider>()->SetSize({0.4f, 1.0f, 0.4f});
    BuildEyeCamera(avatar->transform());
    BuildHeadingArrow(avatar->transform());
    auto* controller = avatar->AddComponent<PlayerController>();
    GameObject* minimap = BuildMinimap(avatar->transform());
    DontDestroyOnLoad(minimap);
    controller->miniMapObject = minimap;
    controller->scenesToShowMinimap = std::vector<std::string>{"Expedition01"};
}

}  // namespace

void BuildPersistentBundle() {
    if (!PlayerStats::Instance) GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    if (!FindObjectOfType<PlayerController>(true)) BuildAvatar();
}

}  // namespace satchel
