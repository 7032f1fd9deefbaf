/*
 * Drives the avatar across scenes: it places it on arrival, moves it in grid steps and quarter
 * turns, and handles use, panels and the held weapon. Movement rests on targetGridPos and
 * targetRotation, the logical pose; tweens or MovePlayer bring the transform to it, and rays for
 * steps, use and shots start from or aim by it. Update reads the keys and passes them on only
 * outside conversations and pauses. The weapon slot's events put a weapon in the hand or take it
 * away, and a shot on an empty magazine starts a timed reload that spends an ammunition box at its
 * end.
 */
#include "src/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/containers/ChestController.h"
#include "src/containers/PlayerChestUIManager.h"
#include "src/dialogue/InkDialogueManager.h"
#include "src/game/PanelStack.h"
#include "src/game/PauseMenu.h"
#include "src/game/PlayerStats.h"
#include "src/game/SceneTrigger.h"
#include "src/game/VectorText.h"
#include "src/inventory/InventoryController.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/maze/DoorController.h"
#include "src/monsters/EnemyHealth.h"
#include "src/player/BulletPoolManager.h"
#include "src/player/WeaponStats.h"
#include "src/player/WeaponUI.h"

namespace satchel {

namespace {

constexpr const char* kHomeBaseScene = "BaseHomeAndWorldMap";
constexpr const char* kDialogueBoxName = "Ink Dialogue Manager";
constexpr float kArrivalTolerance = 0.01f;
constexpr float kShotRange = 100.0f;
constexpr float kTrailSeconds = 0.5f;

Vec3 RoundedVector(Vec3 v) {
    return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
}

// An unset list contains nothing: with no scenesToShowMinimap the minimap is hidden in every
// scene, and with no scenesToIgnoreCliffDetection the cliff check applies everywhere.
bool Contains(const std::optional<std::vector<std::string>>& names, const std::string& name) {
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

void SetActiveIfSet(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ---- lifecycle ----

void PlayerController::Awake() {
    // The search counts this object too, so a count above one means that another controller
    // already exists. The newcomer removes itself and the avatar carried over from the earlier
    // scene stays.
    if (FindObjectsOfType<PlayerController>(true).size() > 1) {
        DestroyImmediate(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
}

void PlayerController::OnEnable() {
    // Subscribed on enable and dropped in OnDisable, so a disabled controller does not react to
    // scene loads.
    sceneLoadedSubscription_ =
        SceneManager::sceneLoaded().Subscribe(*this, [this](const Scene& s) { OnSceneLoaded(s); });
}

void PlayerController::OnDisable() {
    SceneManager::sceneLoaded().Unsubscribe(sceneLoadedSubscription_);
}

void PlayerController::Start() {
    // The targets start from the transform's own pose. MovePlayer pulls the transform towards
    // them, so stale targets would drag the avatar away from where the scene put it.
    targetGridPos = RoundedVector(transform()->position());
    targetRotation = transform()->eulerAngles();
    // The first scene's arrival may have started placing already.
    StopRoutine(placing_);
    placing_ = StartRoutine(InitializePosition());
    Time::targetFrameRate = 60;
    ConnectWeaponSlot();
    ConnectChestWindow();
}

void PlayerController::ConnectChestWindow() {
    playerChestUIManager = FindObjectOfType<PlayerChestUIManager>();
    if (!playerChestUIManager) {
        Log::Error("PlayerController 在场景中找不到 PlayerChestUIManager！请确保该对象存在。");
        return;
    }
    // The handler holds a Ref and tests it, so a refresh raised after the controller is gone does
    // nothing.
    Ref<PlayerController> self = this;
    playerChestUIManager->OnRefreshPlayerInventory.Subscribe(*this, [self] {
        if (self) self->ForceRefreshPlayerInventory();
    });
}

// ---- placing ----

Routine PlayerController::InitializePosition() {
    // With a maze, the avatar waits for the generator and takes its spawn point; without one, it
    // keeps its place, rounded to whole units. Both ways end by setting positionInitialized, which
    // lets HandleKeyboard and MovePlayer work.
    if (mazeGenerator) {
        Log::Info("程序生成地图模式：等待迷宫生成器就绪...");
        // The wait also ends when the generator disappears, for example on leaving the scene. The
        // routine then stops without setting positionInitialized, since there is no spawn point to
        // use.
        co_await Until([this] { return !mazeGenerator || mazeGenerator->IsMazeReady(); });
        if (!mazeGenerator) co_return;
        Vec3 spawn = mazeGenerator->GetPlayerSpawnPosition();
        // Only x and z of the spawn point are used; the avatar is put at height 0. Target and
        // transform are set together, so it appears there without gliding.
        targetGridPos = {spawn.x, 0.0f, spawn.z};
        transform()->SetPosition(targetGridPos);
        FaceTheWayOut();
        Log::Info("迷宫生成完毕，玩家位置已设置。");
    } else {
        Log::Info("固定地图模式：使用场景中的初始位置。");
        targetGridPos = RoundedVector(transform()->position());
        co_await NextFrame();
    }
    positionInitialized = true;
}

// Arriving nose to a wall tells the player nothing: face the next cell of the way to the exit.
void PlayerController::FaceTheWayOut() {
    // The path is taken to begin with the current cell, so its second entry is the next cell to
    // walk to. With fewer than two entries there is no step to face and the rotation stays.
    Vec2Int cell = mazeGenerator->WorldToGridPosition(targetGridPos);
    std::optional<std::vector<Vec2Int>> path = mazeGenerator->FindPathFromPosition(cell);
    if (!path || path->size() < 2) return;
    Vec2Int step = (*path)[1] - cell;
    // Grid y runs along world z, and yaw 0 faces +z. A step of (1, 0) gives 90 degrees and (0, -1)
    // gives 180; (-1, 0) gives -90, which Repeat turns into 270.
    float yaw = std::atan2(static_cast<float>(step.x), static_cast<float>(step.y)) * Mathf::Rad2Deg;
    targetRotation = {0.0f, Mathf::Repeat(yaw, 360.0f), 0.0f};
    transform()->SetRotation(Quat::Euler(targetRotation));
}

void PlayerController::OnSceneLoaded(const Scene& scene) {
    Log::Info("<color=magenta>新场景 '" + scene.name + "' 加载完成，开始为玩家重新定位。</color>");
    ConnectDialogueBox(scene.name);
    // A step still under way would go on pulling the avatar towards a point of the scene just
    // left.
    Tweens::Kill(transform());
    mazeGenerator = FindObjectOfType<BaseMazeGenerator>();
    if (mazeGenerator) {
        Log::Info("<color=cyan>找到了迷宫生成器: " + mazeGenerator->KindName() + "!</color>");
        // Keyboard steps and MovePlayer are blocked until the new placing is done. An earlier
        // placing is stopped first, so that two routines never set the position in turn.
        positionInitialized = false;
        StopRoutine(placing_);
        placing_ = StartRoutine(InitializePosition());
    } else {
        Log::Warning("新场景中没有找到 UnifiedMazeGenerator，玩家将保持当前位置。");
        // Nothing has to be waited for here: the target from before the load stays valid and the
        // keys work at once.
        positionInitialized = true;
    }
    ShowInterfaceFor(scene.name);
}

void PlayerController::ConnectDialogueBox(const std::string& sceneName) {
    // The search has to include inactive objects because the box is inactive outside
    // conversations. Each scene has its own box, so the reference is replaced on every load and is
    // empty where there is none.
    inkDuiHuaKuang = GameObject::FindIncludingInactive(kDialogueBoxName);
    if (inkDuiHuaKuang) {
        Log::Info("<color=cyan>[系统自动装载] 已连接新场景 '" + sceneName +
                  "' 的对话框: " + inkDuiHuaKuang->name + "</color>");
    } else {
        Log::Warning("<color=orange>[系统提示] 场景 '" + sceneName + "' 中未发现名为 '" +
                     kDialogueBoxName +
                     "' 的对话框物体。如果该场景本就不需要对话功能，请忽略此警告。</color>");
    }
}

void PlayerController::TriggerDuiHuaKuangDaKaiHeGeiTEXT(const StoryAssetRef& inkJSON) {
    // From the moment the box is active InConversation is true, and Update stops passing keys on
    // until it is closed.
    if (inkDuiHuaKuang) inkDuiHuaKuang->SetActive(true);
    auto* presenter = FindObjectOfType<InkDialogueManager>();
    if (!presenter) {
        Log::Warning("在场景中找不到 InkDialogueManager 组件！");
        return;
    }
    Log::Info("找到对话管理器，启动怪物对话并准备跳转");
    presenter->LoadNewStory(inkJSON);
}

bool PlayerController::InConversation() const {
    // No separate flag is kept: whether the box is active in the hierarchy decides it, so whatever
    // hides the box also gives the controls back.
    return inkDuiHuaKuang && inkDuiHuaKuang->activeInHierarchy();
}

bool PlayerController::AtHome() const {
    return SceneManager::GetActiveScene().name == kHomeBaseScene;
}

void PlayerController::ShowInterfaceFor(const std::string& sceneName) {
    if (sceneName == kHomeBaseScene) {
        Log::Info("<color=yellow>当前场景是 '" + sceneName +
                  "'，隐藏移动UI。并且显示玩家背包，方便查看收获</color>");
        // At home the backpack stays open without a close button. All three switches depend on
        // moveInterface being set, whereas the branch for other scenes tests each object by
        // itself.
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

// ---- use ----

void PlayerController::Use() {
    // This comes before the rest check and the rays, so the key that opened a chest also closes
    // it, even if the avatar is still moving or faces something usable.
    if (playerChestUIManager && playerChestUIManager->IsInterfaceOpen()) {
        Log::Info(" 在执行任何射线检测之前，先检查箱子UI是否已经打开");
        playerChestUIManager->CloseChestAndSaveChanges();
        return;
    }
    if (!AtRest()) {
        Log::Info("<color=grey>[PlayerController]</color> 移动或旋转中，无法使用。");
        return;
    }
    Log::Info("<color=lightblue>[PlayerController]</color> 'Use'键按下，开始射线检测...");
    // The direction comes from the logical rotation and not from the transform, which may still be
    // a little off its goal.
    Vec3 ahead = Quat::Euler(targetRotation) * Vec3::forward();
    auto hit = UseRay(transform()->position() + Vec3(0, 0.01f, 0), ahead, useDistance);
    if (hit) {
        if (UseAhead(*hit->collider)) return;
    } else {
        Log::Info("前方没有可使用的物体。");
    }
    // Reached when nothing is ahead, or when UseAhead returned false for a wall or another object
    // that cannot be used.
    if (LootBodyBelow()) return;
    Log::Info("<color=grey>[PlayerController]</color> 前方或下方没有可使用的物体。");
}

// The nearest hit that is not the avatar itself: the downward ray starts on the top of the
// avatar's own body and would otherwise always stop there.
std::optional<RaycastHit> PlayerController::UseRay(Vec3 origin, Vec3 direction,
                                                   float length) const {
    std::optional<RaycastHit> nearest;
    for (const RaycastHit& hit : Physics::RaycastAll(origin, direction, length)) {
        if (hit.collider->transform()->IsChildOf(transform())) continue;
        // Keeps the smallest distance seen so far, so the order in which the hits arrive does not
        // matter. The result is empty when the ray met nothing but the avatar's own colliders.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    }
    return nearest;
}

// True when the use ends with what is ahead; false to go on and look below.
bool PlayerController::UseAhead(Collider& hit) {
    GameObject* object = hit.gameObject();
    const std::string& name = object->name;
    if (object->tag == "SceneTrigger") {
        Log::Info(
            "<color=lightblue>[PlayerController]</color> "
            "射线命中了一个带'SceneTrigger'标签的物体: " +
            name);
        if (auto* trigger = object->GetComponent<SceneTrigger>()) {
            trigger->ActivateTrigger();
        } else {
            Log::Warning("<color=red>[PlayerController]</color> 物体 " + name +
                         " 有 'SceneTrigger' 标签，但没有 SceneTrigger 脚本！");
        }
        // A trigger or door ends the use even when its script is missing, so a body below is not
        // opened by mistake. A chest without its script returns false instead, and the search goes
        // on downwards.
        return true;
    }
    if (object->tag == "Door") {
        Log::Info("<color=lightblue>[PlayerController]</color> 射线命中了一个带'Door'标签的物体: " +
                  name);
        // The collider that was hit may be a child of the door, so the parents are searched as
        // well.
        if (auto* door = object->GetComponentInParent<DoorController>()) {
            Log::Info(
                "<color=green>[PlayerController]</color> 成功获取DoorController脚本，准备调用 "
                "OpenDoor()。");
            door->OpenDoor();
        } else {
            Log::Warning("<color=red>[PlayerController]</color> 物体 " + name +
                         " 有 'Door' 标签，但没有在它或它的父物体上找到 DoorController 脚本！");
        }
        return true;
    }
    if (object->tag == "Chest") {
        Log::Info(
            "<color=lightblue>[PlayerController]</color> 射线命中了一个带'Chest'标签的物体: " +
            name);
        if (auto* chest = object->GetComponent<ChestController>()) {
            Log::Info(
                "<color=green>[PlayerController]</color> 成功获取ChestController脚本，准备调用 "
                "InteractWithChest()。");
            chest->InteractWithChest();
            return true;
        }
        Log::Warning("<color=red>[PlayerController]</color> 物体 " + name +
                     " 有 'Chest' 标签，但没有 ChestController 脚本！");
        return false;
    }
    Log::Info("<color=grey>[PlayerController]</color> 前方没有可使用的物体。");
    return false;
}

// A monster's body is looted from above, so it can be used while facing a wall.
bool PlayerController::LootBodyBelow() {
    // The ray starts 0.5 above the avatar's position and is 1.5 long, so it reaches 1.0 below it.
    // Only the nearest hit counts: anything lying over the body hides it.
    auto hit = UseRay(transform()->position() + Vec3(0, 0.5f, 0), Vec3::down(), 1.5f);
    if (!hit || hit->collider->gameObject()->tag != "deadbody_chest") return false;
    GameObject* body = hit->collider->gameObject();
    Log::Info(
        "<color=lightblue>[PlayerController]</color> "
        "射线在下方命中了带'deadbody_chest'标签的物体: " +
        body->name);
    if (auto* chest = body->GetComponent<ChestController>()) {
        Log::Info(
            "<color=green>[PlayerController]</color> 成功获取ChestController脚本，准备调用 "
            "InteractWithChest()。");
        chest->InteractWithChest();
        return true;
    }
    Log::Warning("<color=red>[PlayerController]</color> 物体 " + body->name +
                 " 有 'deadbody_chest' 标签，但没有 ChestController 脚本！");
    return false;
}

// ---- redrawing the backpack ----

void PlayerController::ForceRefreshPlayerInventory() {
    Log::Info("<color=yellow>[PlayerController] 收到强制刷新背包请求，正在重建旋转物品...</color>");
    // Brings the item views back in line with the positions stored in the items. Backpack grids
    // and the weapon slot are redrawn alike, and grids that are not set are skipped by
    // RefreshInventoryGrid.
    for (const Ref<ItemGrid>& grid : inventoryGrids) RefreshInventoryGrid(grid.get());
    RefreshInventoryGrid(weaponSlotGrid.get());
}

void PlayerController::RefreshInventoryGrid(ItemGrid* grid) {
    if (!grid) return;
    Log::Info(Format("<color=cyan>正在刷新网格: {0}，子物体数量: {1}</color>", grid->name(),
                     grid->transform()->childCount()));
    Log::Info("<color=cyan>========== 开始刷新网格视觉 (安全模式) ==========</color>");
    for (Transform* child : grid->transform()->children()) {
        auto* item = child->gameObject()->GetComponent<InventoryItem>();
        // A grid may have children that are not items, and those are left untouched.
        if (!item) continue;
        // Rotation, position and visibility all follow from the item's stored state. Nothing is
        // written back to the item, so a refresh can be repeated freely.
        child->SetLocalRotation(Quat::Euler(0.0f, 0.0f, item->rotated ? 90.0f : 0.0f));
        Vec2 local =
            grid->CalculatePositionOnGrid(*item, item->onGridPositionX, item->onGridPositionY);
        child->SetLocalPosition({local.x, local.y, 0.0f});
        child->gameObject()->SetActive(true);
        Log::Info(Format("<color=lime>[视觉修正]</color> 物品 '{0}' 已归位。Pos: {1},{2} Rot: {3}",
                         item->data ? item->data->itemName : child->gameObject()->name,
                         item->onGridPositionX, item->onGridPositionY, item->rotated));
    }
    Log::Info("<color=cyan>========== 网格刷新结束 ==========</color>");
}

// ---- steps and turns ----

bool PlayerController::AtRest() const {
    // Steps and turns are tweens on this transform, but the bounce is carried out by MovePlayer
    // without a tween, so it needs a flag of its own.
    return !Tweens::IsTweening(transform()) && !isBouncing;
}

bool PlayerController::CliffAhead(Vec3 direction) const {
    // The cross product gives the horizontal axis at right angles to the step: for a step along +z
    // it is +x. Turning the direction about it by cliffCheckAngle tilts the ray, and a ray that
    // meets nothing within cliffCheckDistance counts as a cliff.
    Vec3 axis = Vec3::Cross(Vec3::up(), direction);
    Vec3 tilted = (Quat::AngleAxis(cliffCheckAngle, axis) * direction).normalized();
    return !Physics::Raycast(targetGridPos, tilted, cliffCheckDistance).has_value();
}

void PlayerController::TryMove(Vec3 direction) {
    if (isBouncing) return;
    // God mode switches the check off everywhere, and listed scenes switch it off for themselves.
    // Without that, a scene with no ground colliders would refuse every step.
    bool checkCliff =
        !godMode && !Contains(scenesToIgnoreCliffDetection, SceneManager::GetActiveScene().name);
    if (checkCliff && CliffAhead(direction)) {
        Log::Info(Format("<color=red>前方是悬崖 ({0:F2}, {1:F2}, {2:F2})，已阻止移动！</color>",
                         direction.x, direction.y, direction.z));
        return;
    }
    if (godMode) {
        // Only the target moves, with no obstacle check and no tween; MovePlayer then brings the
        // avatar there. AtRest therefore stays true, and further steps can be added before it
        // arrives.
        targetGridPos += direction;
        return;
    }
    // The ray starts at the target cell, not at the transform, so it tests the step from the cell
    // the avatar belongs to. The lift of 0.1 keeps it off the floor.
    if (Physics::Raycast(targetGridPos + Vec3{0, 0.1f, 0}, direction, raycastDistance)) {
        Log::Info("前方有障碍物，触发回弹效果！");
        StartRoutine(WallBounceEffect(direction));
        return;
    }
    // The target changes before the tween starts. When the tween ends, MovePlayer finds the avatar
    // already at its target; with the old target it would pull it back.
    targetGridPos += direction;
    Tweens::Move(transform(), targetGridPos, WalkSpeedUsingTweenTime).SetEase(Ease::InOutQuad);
}

Routine PlayerController::WallBounceEffect(Vec3 direction) {
    // The flag keeps AtRest false, which blocks steps, turns, use and shots until the avatar is
    // home. A step taken in between would be lost when the target is reset below.
    isBouncing = true;
    Vec3 homeTarget = targetGridPos;
    // Three legs: towards the obstacle, back past the start, then home. From z = 10 with a step
    // along +z, the goals are 10.3, 9.6 and 10.
    for (Vec3 goal : {homeTarget + direction * 0.3f, homeTarget - direction * 0.4f, homeTarget}) {
        while (Vec3::Distance(transform()->position(), goal) > kArrivalTolerance) {
            // The routine only shifts the target; MovePlayer moves the body in FixedUpdate. Each
            // leg ends once the body is within kArrivalTolerance of its goal.
            targetGridPos = goal;
            co_await NextFrame();
        }
    }
    targetGridPos = homeTarget;
    // Removes the last remainder of up to 0.01, so that small errors do not add up over many
    // bounces.
    transform()->SetPosition(homeTarget);
    isBouncing = false;
    Log::Info("回弹效果完成，恢复正常移动。");
}

void PlayerController::MoveForward() {
    // The four Move methods use the transform's own axes and test AtRest themselves. The keyboard
    // path calls TryMove with rounded axes after making that test once.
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
    // The yaw may leave the range 0 to 360 here: a left turn from 0 gives -90. MovePlayer brings
    // it back after the tween, when the change no longer affects the turn being shown.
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
    // Rotating by 90 degrees leaves tiny remainders, such as z = -0.00000004 instead of 0.
    // Rounding turns the axis into exactly (1, 0, 0), so steps stay on whole cells however many
    // are taken.
    return RoundedVector(Quat::Euler(eulerDegrees) * axis);
}

void PlayerController::Update() {
    // Handled ahead of the conversation and pause checks, so this key works during both.
    if (Input::GetKeyDown(Key::H) && PlayerStats::Instance) {
        PlayerStats::Instance->TakeDamage(10);
        Log::Info("测试：玩家受到10点伤害");
    }
    if (weaponAnimator && weaponAnimator->hasController())
        weaponAnimator->SetBool("isMoving", !AtRest());
    // Also ahead of the early return, so the ammunition display stays current during a
    // conversation.
    UpdateWeaponDisplay();
    // A conversation holds back every key below, Escape included; a pause holds back all but
    // Escape, which has to remain available to leave the menu.
    if (InConversation()) return;
    const bool paused = pauseMenu && pauseMenu->IsOpen();
    if (!paused) {
        HandleKeyboard();
        HandleActionKeys();
    }
    HandleEscape();
}

void PlayerController::HandleActionKeys() {
    if (Input::GetKeyDown(useKey)) Use();
    if (Input::GetKeyDown(fireKey)) FireWeapon();
    // The key does two jobs. If an item is being carried it is turned, and the && then keeps the
    // same press from also starting a reload.
    if (Input::GetKeyDown(reloadKey) && !TurnCarriedItem()) ReloadFromBackpack();
    if (Input::GetKeyDown(backpackKey)) ToggleBackpack();
}

void PlayerController::HandleEscape() {
    if (!Input::GetKeyDown(closePanelKey)) return;
    // The pause menu has the first say over Escape. The panel stack is called directly only when
    // there is no pause menu.
    if (pauseMenu) {
        pauseMenu->OnEscape();
    } else if (panelStack) {
        panelStack->CloseTopmost();
    }
}

bool PlayerController::TurnCarriedItem() {
    // Looked up on first use and again whenever the reference has become empty, for example after
    // a scene change. Inactive objects are included because the controller may sit on a closed
    // panel.
    if (!inventoryController) inventoryController = FindObjectOfType<InventoryController>(true);
    if (!inventoryController || !inventoryController->selectedItem) return false;
    inventoryController->RotateItem();
    return true;
}

// ---- panels ----

void PlayerController::ToggleBackpack() {
    // At home ShowInterfaceFor keeps the backpack open, so neither toggling nor closing is allowed
    // there.
    if (AtHome() || !panelStack || !PackageInHomeIsShowToPlayer) return;
    panelStack->Toggle(*PackageInHomeIsShowToPlayer);
}

void PlayerController::CloseBackpack() {
    if (AtHome() || !panelStack || !PackageInHomeIsShowToPlayer) return;
    panelStack->Close(*PackageInHomeIsShowToPlayer);
    // Hidden directly as well, so the panel ends up inactive even if it was not opened through the
    // stack.
    PackageInHomeIsShowToPlayer->SetActive(false);
}

void PlayerController::HandleKeyboard() {
    // Until placing is done the target is not final, and a step taken now would be overwritten by
    // the spawn point.
    if (!positionInitialized) return;
    // Read before the rest check, so god mode can be switched in the middle of a step.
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
    // While a tween runs it alone writes the transform; moving it here too would make the two
    // fight over the pose.
    if (Tweens::IsTweening(transform())) return;
    // One correction is enough for quarter turns from a yaw within range: 270 + 90 = 360 becomes
    // 0, and 0 - 90 = -90 becomes 270. The heading is the same, so nothing visibly turns.
    if (targetRotation.y >= 360.0f) targetRotation.y -= 360.0f;
    if (targetRotation.y < 0.0f) targetRotation.y += 360.0f;
    Quat goal = Quat::Euler(targetRotation);
    // Without smoothing the pose jumps to the target in one call. With it, each call covers at
    // most speed times dt, and MoveTowards stops at the target instead of passing it.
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

// ---- weapons ----

void PlayerController::ConnectWeaponSlot() {
    if (weaponSlotGrid) {
        // From here on the slot alone decides what is in the hand: placing an item equips it,
        // removing one unequips it.
        weaponSlotGrid->OnItemPlaced.Subscribe(*this,
                                               [this](InventoryItem* item) { EquipWeapon(item); });
        weaponSlotGrid->OnItemRemoved.Subscribe(
            *this, [this](InventoryItem* item) { UnequipWeapon(item); });
    } else {
        Log::Error("PlayerController 未指定武器槽 (Weapon Slot Grid)!");
    }
    if (!weaponHolder) Log::Error("PlayerController 未指定武器挂点 (Weapon Holder)!");
    if (!weaponUI) Log::Error("PlayerController 未指定武器UI (Weapon UI)!");
}

void PlayerController::DropHeldWeapon() {
    // The reload is cancelled first, while the weapon it belongs to is still in the hand. The
    // rounds in the magazine are not saved here; UnequipWeapon does that before it calls this.
    CancelReload();
    if (currentWeaponInstance) Destroy(currentWeaponInstance->gameObject());
    // The references are cleared at once, so firing, reloading and the display see an empty hand
    // without depending on when the object is really destroyed.
    currentWeaponInstance.Reset();
    weaponAnimator.Reset();
}

// A reload belongs to the weapon that started it: once that weapon leaves the hand the
// reload is dropped, so it neither stays pending nor refills another weapon, and its box
// stays where it lies.
void PlayerController::CancelReload() {
    if (!isReloading) return;
    StopRoutine(reloading_);
    // A stopped routine never gets to FinishReload, which normally clears the flag. Left set, it
    // would block every later shot and reload.
    isReloading = false;
    Log::Warning("换弹被中断：武器已离开手中。");
}

void PlayerController::EquipWeapon(InventoryItem* weaponItem) {
    if (!weaponItem || !weaponItem->data || weaponItem->data->itemType != ItemType::Firearm) return;
    const Template& model = weaponItem->data->weaponModelTemplate;
    // Up to this point nothing has changed: an item that is no firearm or has no model leaves the
    // current weapon in the hand.
    if (!model) return;
    DropHeldWeapon();
    GameObject* made = Instantiate(model, weaponHolder.get());
    auto* stats = made ? made->GetComponent<WeaponStats>() : nullptr;
    if (!stats) {
        // The former weapon has already been dropped, so a model without WeaponStats leaves the
        // hand empty.
        Log::Error("武器模型 '" + model.name() + "' 上没有 WeaponStats 组件，无法装备！");
        if (made) Destroy(made);
        return;
    }
    stats->Initialize(weaponItem->data);
    // Set after Initialize, so the weapon starts with the rounds saved on the item, whatever
    // Initialize did with the count.
    stats->currentAmmo = weaponItem->currentAmmo;
    currentWeaponInstance = stats;
    weaponAnimator = made->GetComponent<Animator>();
    Log::Info("<color=cyan>已装备武器: " + weaponItem->data->itemName + "</color>");
}

void PlayerController::UnequipWeapon(InventoryItem* weaponItem) {
    if (!weaponItem || !currentWeaponInstance) return;
    // The comparison is by item data. Removing an item of another kind from the slot does not
    // disarm the avatar.
    if (currentWeaponInstance->weaponData != weaponItem->data) return;
    // The count goes back to the item before the weapon object is dropped, so EquipWeapon can
    // restore it: a weapon put away with 7 rounds comes back with 7.
    weaponItem->currentAmmo = currentWeaponInstance->currentAmmo;
    DropHeldWeapon();
    Log::Info("<color=yellow>已卸下武器: " + weaponItem->data->itemName + "</color>");
}

Vec3 PlayerController::TrailStart() const {
    // Gives only the visible start of the trail; the hit test in FireWeapon has its own origin.
    // The caller must make sure that a weapon is held.
    Transform* muzzle = currentWeaponInstance->muzzlePoint.get();
    if (!muzzle) {
        Log::Error(
            "【警告】当前武器没有绑定 Muzzle Point！轨迹将从玩家头顶发出（可能看起来很怪）。");
        return transform()->position() + Vec3(0.0f, 0.1f, 0.0f);
    }
    Vec3 start = muzzle->position() + transform()->right() * muzzleVisualOffset.x +
                 transform()->up() * muzzleVisualOffset.y +
                 transform()->forward() * muzzleVisualOffset.z;
    Log::Info(Format("[1] 枪口位置获取成功: {0}", VectorText(start)));
    return start;
}

void PlayerController::FireWeapon() {
    // A shot needs a weapon, no reload in progress and an avatar at rest, so the ray always leaves
    // from a settled position.
    if (!currentWeaponInstance || isReloading || !AtRest()) return;
    if (!bulletTrailTemplate) {
        Log::Error(
            "[严重错误] PlayerController 未指定子弹轨迹模板 (Bullet Trail Template)，无法开火！");
        return;
    }
    if (!currentWeaponInstance->Fire()) {
        // A refused shot becomes an automatic reload, and the trigger has to be pulled again
        // afterwards. The handle is kept so that CancelReload can stop the routine.
        reloading_ = StartRoutine(AutoReload());
        return;
    }
    if (weaponAnimator) weaponAnimator->SetTrigger("isFIRE");
    Vec3 trailStart = TrailStart();
    // The ray runs from the avatar along its logical heading, not from the muzzle, so what is hit
    // does not depend on the weapon model or its animation.
    Vec3 origin = transform()->position() + Vec3(0.0f, 0.01f, 0.0f);
    Vec3 direction = Quat::Euler(targetRotation) * Vec3::forward();
    std::vector<RaycastHit> hits =
        Physics::RaycastAll(origin, direction, kShotRange, shootingLayerMask);
    // WalkShot counts obstacles from near to far, so the hits have to be in order of distance;
    // otherwise a wall behind the enemy could halve the damage.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // With no hits at all the trail ends at the full range of 100 units.
    Vec3 trailEnd = WalkShot(hits, origin + direction * kShotRange);
    Log::Info(Format("[3] 生成轨迹... 起点:{0} -> 终点:{1}", VectorText(trailStart),
                     VectorText(trailEnd)));
    if (BulletPoolManager::Instance) GenerateTrailWithTween(trailStart, trailEnd);
}

// Follows the shot through the sorted hits: it damages the first enemy (half behind an
// obstacle) and stops there, or stops at the second obstacle. Returns where the trail ends.
Vec3 PlayerController::WalkShot(const std::vector<RaycastHit>& hits, Vec3 trailEnd) const {
    // With bulletDamage 40, an enemy in the open takes 40 and one behind a single wall takes 20.
    // With two walls in front the loop ends at the second and the enemy takes nothing.
    bool obstructed = false;
    for (const RaycastHit& hit : hits) {
        trailEnd = hit.point;
        GameObject* object = hit.collider->gameObject();
        const std::string& name = object->name;
        Log::Info(Format("[2] 物理击中物体: {0}, 击中点: {1}", name, VectorText(hit.point)));
        if (object->CompareTag("Enemy")) {
            if (auto* enemy = object->GetComponent<EnemyHealth>()) {
                float damage = currentWeaponInstance->weaponData->bulletDamage;
                if (obstructed) {
                    Log::Info("<color=yellow>穿透射击！</color> 对 " + name + " 造成 50% 伤害。");
                    damage *= 0.5f;
                } else {
                    Log::Info("<color=green>直接命中！</color> 对 " + name + " 造成 100% 伤害。");
                }
                enemy->TakeDamage(damage);
            }
            // Anything tagged Enemy stops the shot, even if it has no EnemyHealth to damage.
            break;
        }
        Log::Info("射线碰到了障碍物: " + name + "，标记为 obstructed。");
        Log::Info(Format("子弹穿过了第 {0} 层障碍物: {1}", obstructed ? 2 : 1, name));
        if (obstructed) {
            Log::Info("穿透层数达到上限，子弹停止。");
            break;
        }
        obstructed = true;
    }
    return trailEnd;
}

void PlayerController::GenerateTrailWithTween(Vec3 startPos, Vec3 endPos) {
    // Instance is used without a test here because FireWeapon has already made one.
    LineRenderer* trail = BulletPoolManager::Instance->GetTrail();
    if (!trail) return;
    trail->useWorldSpace = true;
    trail->transform()->SetPosition(startPos);
    // Both ends start at the same point, so a reused trail does not show its previous line for a
    // moment.
    trail->SetPositions({startPos, startPos});
    trail->gameObject()->SetActive(true);
    // The trail may be destroyed within the half second the tween lasts, so both callbacks hold a
    // Ref and test it.
    Ref<LineRenderer> line = trail;
    Tweens::Value(0.0f, 1.0f, kTrailSeconds,
                  [line, startPos, endPos](float t) {
                      // Only the far end moves, so the line grows out of the muzzle: at t = 0.5 it
                      // covers half of the way.
                      if (line)
                          line->SetPosition(1, startPos + (endPos - startPos) * Mathf::Clamp01(t));
                  })
        .SetTarget(trail)
        .OnComplete([line] {
            // The trail goes back to the pool only when the line is complete. Until then its
            // object stays active, which keeps GetTrail from handing it out again.
            if (line && BulletPoolManager::Instance)
                BulletPoolManager::Instance->ReturnTrail(line.get());
        });
}

InventoryItem* PlayerController::FindAmmoInInventory(const std::string& requiredAmmoType) const {
    // Searches the grids in their listed order and each grid row by row from y = 0, so the first
    // matching box found is the one spent. The weapon slot is not searched.
    for (const Ref<ItemGrid>& grid : inventoryGrids) {
        if (!grid) continue;
        for (std::int32_t y = 0; y < grid->GridSizeHeight(); ++y) {
            for (std::int32_t x = 0; x < grid->GridSizeWidth(); ++x) {
                InventoryItem* item = grid->GetItem(x, y);
                if (item && item->data->itemType == ItemType::Ammunition &&
                    item->data->ammoType == requiredAmmoType)
                    return item;
            }
        }
    }
    return nullptr;
}

Routine PlayerController::AutoReload() {
    if (isReloading) {
        Log::Warning("自动换弹请求被拒绝：已经正在换弹中。");
        co_return;
    }
    if (!currentWeaponInstance) {
        Log::Error("自动换弹请求失败：当前没有装备武器。");
        co_return;
    }
    // The weapon is remembered for the whole routine, so the rounds go to the one that started the
    // reload and not to whatever is held at the end.
    Ref<WeaponStats> weapon = currentWeaponInstance;
    const std::string& calibre = weapon->weaponData->ammoType;
    Log::Info("===== 开始自动换弹流程 =====");
    isReloading = true;
    Log::Info("武器需要弹药类型: '" + calibre + "'。开始在背包中搜索...");
    Log::Info("子弹用尽！正在背包中寻找匹配的弹药...");
    Ref<InventoryItem> box = FindAmmoInInventory(calibre);
    if (!box) {
        Log::Error("<color=red>换弹失败：在背包中没有找到匹配的弹药！</color>");
        // This path never reaches FinishReload, so it has to clear the flag itself.
        isReloading = false;
        Log::Info("===== 换弹流程异常终止 =====");
        co_return;
    }
    Log::Info("找到弹药 '" + box->data->itemName + "'，开始换弹...");
    if (weaponAnimator) {
        Log::Info("触发 'Reload' 动画。");
        weaponAnimator->SetTrigger("Reload");
    } else {
        Log::Warning("weaponAnimator 为空，无法播放换弹动画。");
    }
    Log::Info(Format("等待换弹时间: {0} 秒...", reloadTime));
    // The box stays in the backpack during the wait and can be moved or used up. That is why it is
    // held as a Ref and tested again in FinishReload.
    co_await Seconds(reloadTime);
    Log::Info("换弹时间到，更新武器弹药...");
    Log::Info("从背包中移除弹药盒...");
    FinishReload(weapon, box);
}

void PlayerController::ReloadFromBackpack() {
    if (!currentWeaponInstance) {
        Log::Error("换弹失败：未装备武器。");
        return;
    }
    // A whole box fills one magazine, so a full magazine would waste a box.
    if (currentWeaponInstance->currentAmmo >= currentWeaponInstance->weaponData->maxAmmo) {
        Log::Info("弹匣已满，无需换弹。");
        return;
    }
    // The box chosen here passes through the checks of ReloadWithItem, which also turns the
    // request down while another reload is running.
    InventoryItem* box = FindAmmoInInventory(currentWeaponInstance->weaponData->ammoType);
    if (!box) {
        Log::Error("<color=red>换弹失败：在背包中没有找到匹配的弹药！</color>");
        return;
    }
    ReloadWithItem(box);
}

void PlayerController::ReloadWithItem(InventoryItem* ammoItem) {
    // Only one reload may run at a time: reloading_ holds a single handle, and a second routine
    // would overwrite it and leave the first impossible to cancel.
    if (isReloading) {
        Log::Warning("换弹请求被拒绝：已在换弹中。");
        return;
    }
    if (!currentWeaponInstance) {
        Log::Error("换弹失败：未装备武器。");
        return;
    }
    if (!ammoItem || !ammoItem->data || ammoItem->data->itemType != ItemType::Ammunition) {
        Log::Error("换弹失败：物品不是有效弹药。");
        return;
    }
    const std::string& needed = currentWeaponInstance->weaponData->ammoType;
    // The type has to match exactly, as in FindAmmoInInventory, so a box picked by the caller
    // cannot fill the wrong weapon.
    if (ammoItem->data->ammoType != needed) {
        Log::Warning("换弹失败：武器需要 '" + needed + "' 但尝试使用 '" + ammoItem->data->ammoType +
                     "'.");
        return;
    }
    Log::Info("开始使用特定物品换弹: " + ammoItem->data->itemName);
    reloading_ = StartRoutine(ReloadRoutine(ammoItem));
}

Routine PlayerController::ReloadRoutine(Ref<InventoryItem> ammoToConsume) {
    // Taken before the wait for the same reason as in AutoReload; both routines end in
    // FinishReload.
    Ref<WeaponStats> weapon = currentWeaponInstance;
    isReloading = true;
    if (weaponAnimator) weaponAnimator->SetTrigger("Reload");
    co_await Seconds(reloadTime);
    if (ammoToConsume) Log::Info("从背包移除已消耗的弹药盒: " + ammoToConsume->data->itemName);
    FinishReload(weapon, ammoToConsume);
}

// The box is spent only here, when the magazine is filled: a reload stopped during the wait
// (the weapon left the hand) costs nothing. A box that vanished meanwhile fills nothing.
void PlayerController::FinishReload(const Ref<WeaponStats>& weapon, const Ref<InventoryItem>& box) {
    // Cleared before the tests below, so a vanished weapon or box cannot leave the avatar stuck in
    // a reload.
    isReloading = false;
    if (!weapon) return;
    if (!box) {
        Log::Error("换弹失败：弹药盒在换弹过程中消失了。");
        return;
    }
    weapon->Reload();
    // The cells are freed before the object is destroyed. Otherwise the grid would still refer to
    // the spent box, and FindAmmoInInventory could come across it.
    if (ItemGrid* grid = box->parentGrid.get()) grid->ClearGridReference(*box);
    Destroy(box->gameObject());
    Log::Info("<color=green>换弹完成！</color>");
}

void PlayerController::UpdateWeaponDisplay() {
    if (!weaponUI) return;
    // An empty hand shows 0 of 0. A running reload hides the count, which is still the old one
    // until FinishReload fills the magazine.
    if (!currentWeaponInstance) {
        weaponUI->UpdateAmmo(0, 0);
    } else if (isReloading) {
        weaponUI->ShowReloading();
    } else {
        weaponUI->UpdateAmmo(currentWeaponInstance->currentAmmo,
                             currentWeaponInstance->weaponData->maxAmmo);
    }
}

}  // namespace satchel
