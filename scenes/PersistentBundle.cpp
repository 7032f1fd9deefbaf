#include "scenes/PersistentBundle.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenArea.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/MazeLevelTemplates.h"
#include "scenes/UiBuilder.h"
#include "src/game/PlayerStats.h"
#include "src/player/PlayerController.h"
#include "src/props/TopDownFollow.h"

namespace satchel {

namespace {

constexpr float kEyeHeight = 0.3f;
constexpr unsigned kMinimapMask = 1u << MazeLevelTemplates::MinimapLayer;
// The minimap's square in the top-right corner of the screen, whatever its shape.
constexpr ScreenArea kMinimapArea{{1, 1}, {-29, -58}, {374, 374}};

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

// A camera that draws nothing but clears a slightly larger rectangle: the minimap's rim.
void BuildMinimapRim(Transform* minimap) {
    constexpr float kRim = 4.0f;
    auto* rim = GameObject::Create("MiniMapRim", minimap)->AddComponent<Camera>();
    rim->cullingMask = 0;
    rim->depth = 0.9f;
    rim->backgroundColor = Color::FromBytes(214, 180, 104);
    ScreenArea around = kMinimapArea;
    around.offset += Vec2{kRim, kRim};  // the corner it hangs on is the top-right one
    around.size += Vec2{2 * kRim, 2 * kRim};
    rim->screenArea = around;
}

GameObject* BuildMinimap(Transform* avatar) {
    auto* minimap = GameObject::Create("MiniMap");
    BuildMinimapRim(minimap->transform());
    auto* cameraObject = GameObject::Create("MiNiMapCamera", minimap->transform());
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.5f;
    camera->depth = 1.0f;
    camera->screenArea = kMinimapArea;
    camera->cullingMask = (1u << Layers::Default) | kMinimapMask;
    camera->backgroundColor = Color::FromBytes(12, 14, 20);
    auto* follow = cameraObject->AddComponent<TopDownFollow>();
    follow->target = avatar;
    // Low above the level (the view is parallel anyway), so that fog barely dims the map.
    follow->height = 4.5f;
    return minimap;
}

// The phone-style movement pad: a cross of steps with the two turns above it.
GameObject* BuildMoveInterface(Transform* canvas, PlayerController* controller) {
    constexpr Color kFace = Color::FromBytes(20, 24, 36, 185);
    constexpr float kSize = 150.0f;
    constexpr float kGap = 12.0f;
    RectTransform* pad =
        UiBuilder::Box("MoveInterface", canvas, {60, 50}, {3 * kSize + 2 * kGap, 4 * kSize});
    Ref<PlayerController> avatar(controller);
    auto act = [avatar](void (PlayerController::*move)()) {
        return [avatar, move] {
            if (avatar) (avatar.get()->*move)();
        };
    };
    const float step = kSize + kGap;
    UiBuilder::SymbolButton("StepForward", pad, {step, step * 1.3f}, {kSize, kSize}, "↑", "前进",
                            kFace, act(&PlayerController::MoveForward));
    UiBuilder::SymbolButton("StepBack", pad, {step, 0}, {kSize, kSize}, "↓", "后退", kFace,
                            act(&PlayerController::MoveBackward));
    UiBuilder::SymbolButton("StepLeft", pad, {0, step * 0.65f}, {kSize, kSize}, "←", "左移", kFace,
                            act(&PlayerController::MoveLeft));
    UiBuilder::SymbolButton("StepRight", pad, {2 * step, step * 0.65f}, {kSize, kSize}, "→", "右移",
                            kFace, act(&PlayerController::MoveRight));
    UiBuilder::SymbolButton("TurnLeft", pad, {0, step * 2.3f}, {kSize, kSize * 0.8f}, "↺", "左转",
                            kFace, act(&PlayerController::RotateLeft));
    UiBuilder::SymbolButton("TurnRight", pad, {2 * step, step * 2.3f}, {kSize, kSize * 0.8f}, "↻",
                            "右转", kFace, act(&PlayerController::RotateRight));
    return pad->gameObject();
}

// The player's interface, kept across scenes.
Transform* BuildPlayerCanvas() {
    Canvas* canvas = Canvas::Create("PlayerCanvaAllCollect", 10);
    canvas->fitsSafeArea = true;
    DontDestroyOnLoad(canvas->gameObject());
    return canvas->transform();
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
    controller->moveInterface = BuildMoveInterface(BuildPlayerCanvas(), controller);
    controller->miniMapObject = minimap;
    controller->scenesToShowMinimap = std::vector<std::string>{"Expedition01"};
}

}  // namespace

void BuildPersistentBundle() {
    if (!PlayerStats::Instance) GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    if (!FindObjectOfType<PlayerController>(true)) BuildAvatar();
}

}  // namespace satchel
