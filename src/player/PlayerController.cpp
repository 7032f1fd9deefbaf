#include "src/player/PlayerController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "src/game/PlayerStats.h"

namespace satchel {

namespace {

constexpr const char* kHomeBaseScene = "BaseHomeAndWorldMap";
constexpr float kArrivalTolerance = 0.01f;

Vec3 RoundedVector(Vec3 v) {
    return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
}

bool Contains(const std::optional<std::vector<std::string>>& names, const std::string& name) {
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

void SetActiveIfSet(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ---- lifecycle ----

void PlayerController::Awake() {
    if (FindObjectsOfType<PlayerController>(true).size() > 1) {
        DestroyImmediate(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
}

void PlayerController::OnEnable() {
    sceneLoadedSubscription_ =
        SceneManager::sceneLoaded().Subscribe([this](const Scene& scene) { OnSceneLoaded(scene); });
}

void PlayerController::OnDisable() {
    SceneManager::sceneLoaded().Unsubscribe(sceneLoadedSubscription_);
}

void PlayerController::Start() {
    targetGridPos = RoundedVector(transform()->position());
    targetRotation = transform()->eulerAngles();
    // The first scene's arrival may have started placing already.
    StopRoutine(placing_);
    placing_ = StartRoutine(InitializePosition());
    Time::targetFrameRate = 60;
}

// ---- placing ----

Routine PlayerController::InitializePosition() {
    if (mazeGenerator) {
        Log::Info("程序生成地图模式：等待迷宫生成器就绪...");
        co_await Until([this] { return !mazeGenerator || mazeGenerator->IsMazeReady(); });
        if (!mazeGenerator) co_return;
        Vec3 spawn = mazeGenerator->GetPlayerSpawnPosition();
        targetGridPos = {spawn.x, 0.0f, spawn.z};
        transform()->SetPosition(targetGridPos);
        Log::Info("迷宫生成完毕，玩家位置已设置。");
    } else {
        Log::Info("固定地图模式：使用场景中的初始位置。");
        targetGridPos = RoundedVector(transform()->position());
        co_await NextFrame();
    }
    positionInitialized = true;
}

void PlayerController::OnSceneLoaded(const Scene& scene) {
    Log::Info("<color=magenta>新场景 '" + scene.name + "' 加载完成，开始为玩家重新定位。</color>");
    Tweens::Kill(transform());
    mazeGenerator = FindObjectOfType<BaseMazeGenerator>();
    if (mazeGenerator) {
        Log::Info("<color=cyan>找到了迷宫生成器: " + mazeGenerator->KindName() + "!</color>");
        positionInitialized = false;
        StopRoutine(placing_);
        placing_ = StartRoutine(InitializePosition());
    } else {
        Log::Warning("新场景中没有找到 UnifiedMazeGenerator，玩家将保持当前位置。");
        positionInitialized = true;
    }
    ShowInterfaceFor(scene.name);
}

void PlayerController::ShowInterfaceFor(const std::string& sceneName) {
    if (sceneName == kHomeBaseScene) {
        Log::Info("<color=yellow>当前场景是 '" + sceneName +
                  "'，隐藏移动UI。并且显示玩家背包，方便查看收获</color>");
        if (moveInterface) {
            moveInterface->SetActive(false);
            SetActiveIfSet(PackageInHomeIsShowToPlayer, true);
            SetActiveIfSet(packageCloseButton, false);
        }
    } else {
        Log::Info("<color=cyan>当前场景是 '" + sceneName + "'，显示移动UI。</color>");
        SetActiveIfSet(moveInterface, true);
        SetActiveIfSet(PackageInHomeIsShowToPlayer, false);
        SetActiveIfSet(packageCloseButton, true);
    }
    if (!miniMapObject) return;
    if (Contains(scenesToShowMinimap, sceneName)) {
        Log::Info("<color=green>当前场景 '" + sceneName + "' 在显示列表中，显示小地图。</color>");
        miniMapObject->SetActive(true);
    } else {
        Log::Info("<color=orange>当前场景 '" + sceneName +
                  "' 不在显示列表中，隐藏小地图。</color>");
        miniMapObject->SetActive(false);
    }
}

// ---- steps and turns ----

bool PlayerController::AtRest() const {
    return !Tweens::IsTweening(transform()) && !isBouncing;
}

bool PlayerController::CliffAhead(Vec3 direction) const {
    Vec3 axis = Vec3::Cross(Vec3::up(), direction);
    Vec3 tilted = (Quat::AngleAxis(cliffCheckAngle, axis) * direction).normalized();
    return !Physics::Raycast(targetGridPos, tilted, cliffCheckDistance).has_value();
}

void PlayerController::TryMove(Vec3 direction) {
    if (isBouncing) return;
    bool checkCliff =
        !godMode && !Contains(scenesToIgnoreCliffDetection, SceneManager::GetActiveScene().name);
    if (checkCliff && CliffAhead(direction)) {
        Log::Info(Format("<color=red>前方是悬崖 ({0:F2}, {1:F2}, {2:F2})，已阻止移动！</color>",
                         direction.x, direction.y, direction.z));
        return;
    }
    if (godMode) {
        targetGridPos += direction;
        return;
    }
    if (Physics::Raycast(targetGridPos + Vec3{0, 0.1f, 0}, direction, raycastDistance)) {
        Log::Info("前方有障碍物，触发回弹效果！");
        StartRoutine(WallBounceEffect(direction));
        return;
    }
    targetGridPos += direction;
    Tweens::Move(transform(), targetGridPos, WalkSpeedUsingTweenTime).SetEase(Ease::InOutQuad);
}

Routine PlayerController::WallBounceEffect(Vec3 direction) {
    isBouncing = true;
    Vec3 homeTarget = targetGridPos;
    for (Vec3 goal : {homeTarget + direction * 0.3f, homeTarget - direction * 0.4f, homeTarget}) {
        while (Vec3::Distance(transform()->position(), goal) > kArrivalTolerance) {
            targetGridPos = goal;
            co_await NextFrame();
        }
    }
    targetGridPos = homeTarget;
    transform()->SetPosition(homeTarget);
    isBouncing = false;
    Log::Info("回弹效果完成，恢复正常移动。");
}

void PlayerController::MoveForward() {
    if (AtRest()) TryMove(transform()->forward());
}

void PlayerController::MoveBackward() {
    if (AtRest()) TryMove(-transform()->forward());
}

void PlayerController::MoveLeft() {
    if (AtRest()) TryMove(-transform()->right());
}

void PlayerController::MoveRight() {
    if (AtRest()) TryMove(transform()->right());
}

void PlayerController::Turn(float degrees) {
    if (!AtRest()) return;
    targetRotation.y += degrees;
    Tweens::Rotate(transform(), targetRotation, WalkSpeedUsingTweenTime, RotateMode::Fast)
        .SetEase(Ease::InOutQuad);
}

void PlayerController::RotateLeft() {
    Turn(-90.0f);
}

void PlayerController::RotateRight() {
    Turn(90.0f);
}

// ---- per frame ----

Vec3 PlayerController::RoundedAxis(Vec3 eulerDegrees, Vec3 axis) {
    return RoundedVector(Quat::Euler(eulerDegrees) * axis);
}

void PlayerController::Update() {
    if (Input::GetKeyDown(Key::H) && PlayerStats::Instance) {
        PlayerStats::Instance->TakeDamage(10);
        Log::Info("测试：玩家受到10点伤害");
    }
    HandleKeyboard();
}

void PlayerController::HandleKeyboard() {
    if (!positionInitialized) return;
    if (Input::GetKeyDown(godModeToggle)) {
        godMode = !godMode;
        Log::Info(std::string("God Mode: ") + (godMode ? "ON" : "OFF"));
    }
    if (!AtRest()) return;
    Vec3 forward = RoundedAxis(targetRotation, Vec3::forward());
    if (Input::GetKeyDown(rotateLeftKey)) RotateLeft();
    if (Input::GetKeyDown(rotateRightKey)) RotateRight();
    Vec3 right = RoundedAxis(targetRotation, Vec3::right());
    if (Input::GetKeyDown(forwardKey)) TryMove(forward);
    if (Input::GetKeyDown(backwardKey)) TryMove(-forward);
    if (Input::GetKeyDown(leftKey)) TryMove(-right);
    if (Input::GetKeyDown(rightKey)) TryMove(right);
}

void PlayerController::FixedUpdate() {
    if (positionInitialized) MovePlayer();
}

void PlayerController::MovePlayer() {
    if (Tweens::IsTweening(transform())) return;
    if (targetRotation.y >= 360.0f) targetRotation.y -= 360.0f;
    if (targetRotation.y < 0.0f) targetRotation.y += 360.0f;
    Quat goal = Quat::Euler(targetRotation);
    if (!smoothTransition) {
        transform()->SetPositionAndRotation(targetGridPos, goal);
        return;
    }
    float dt = Time::deltaTime;
    transform()->SetPosition(
        Vec3::MoveTowards(transform()->position(), targetGridPos, transitionSpeed * dt));
    transform()->SetRotation(
        Quat::RotateTowards(transform()->rotation(), goal, transitionRotationSpeed * dt));
}

}  // namespace satchel
