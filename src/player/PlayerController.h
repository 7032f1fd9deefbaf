#pragma once
// The player's avatar: steps and turns cell by cell, and re-arrives in every scene.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/input/Key.h"
#include "engine/math/Vec3.h"
#include "src/dialogue/DialogueHook.h"
#include "src/maze/BaseMazeGenerator.h"

namespace satchel {

class Animator;
class Collider;
class InventoryController;
class InventoryItem;
class ItemGrid;
class PanelStack;
class PauseMenu;
class PlayerChestUIManager;
class WeaponStats;
class WeaponUI;
struct RaycastHit;
struct Scene;

/// The avatar. It stands on cell centres and moves one cell at a time, forward, backward
/// or sideways, and turns in steps of 90 degrees, from the keyboard or on-screen buttons;
/// every step is tested against cliffs and walls first. One avatar lives for the whole run.
class PlayerController : public DialogueHook {
public:
    // ---- movement ----
    Ref<BaseMazeGenerator> mazeGenerator;
    bool positionInitialized = false;
    float WalkSpeedUsingTweenTime = 0.2f;
    bool smoothTransition = true;
    float transitionSpeed = 5.0f;
    float transitionRotationSpeed = 500.0f;
    float raycastDistance = 1.5f;
    float cliffCheckAngle = 40.0f;
    float cliffCheckDistance = 1.5f;
    std::optional<std::vector<std::string>> scenesToIgnoreCliffDetection;
    Key forwardKey = Key::W;
    Key backwardKey = Key::S;
    Key leftKey = Key::Q;
    Key rightKey = Key::E;
    Key rotateLeftKey = Key::A;
    Key rotateRightKey = Key::D;
    Key godModeToggle = Key::G;
    bool godMode = false;
    Vec3 targetGridPos;
    Vec3 targetRotation;
    bool isBouncing = false;

    // ---- use ----
    /// The chest window, looked up before the first frame.
    Ref<PlayerChestUIManager> playerChestUIManager;
    /// Length of the forward use ray.
    float useDistance = 0.8f;

    // ---- scene arrival ----
    Ref<GameObject> moveInterface;
    Ref<GameObject> PackageInHomeIsShowToPlayer;
    Ref<GameObject> packageCloseButton;
    Ref<GameObject> miniMapObject;
    std::optional<std::vector<std::string>> scenesToShowMinimap;
    /// The scene's dialogue box object ("Ink Dialogue Manager"), found on arrival.
    Ref<GameObject> inkDuiHuaKuang;

    // ---- actions and panels ----
    /// Acts on what is straight ahead (the use action).
    Key useKey = Key::F;
    /// Fires the held weapon.
    Key fireKey = Key::Space;
    /// Reloads from the backpack, or turns the item being dragged.
    Key reloadKey = Key::R;
    /// Opens and closes the backpack panel.
    Key backpackKey = Key::Tab;
    /// Closes the topmost open panel, or opens the pause menu when none is open.
    Key closePanelKey = Key::Escape;
    /// The panels open over the game, on the player canvas.
    Ref<PanelStack> panelStack;
    /// The pause menu; while it is open the avatar takes no keys but Escape.
    Ref<PauseMenu> pauseMenu;
    /// The scene's drag of items, found on first use: while it carries an item the reload key
    /// turns that item instead of reloading.
    Ref<InventoryController> inventoryController;

    // ---- weapons ----
    /// Mounting point of the weapon model in the hand, under the camera.
    Ref<Transform> weaponHolder;
    /// The weapon slot; a held firearm covers its cell (0, 0).
    Ref<ItemGrid> weaponSlotGrid;
    /// Every ordinary backpack grid, searched for ammunition in this order.
    std::vector<Ref<ItemGrid>> inventoryGrids;
    /// The ammunition display.
    Ref<WeaponUI> weaponUI;
    /// Seconds a reload takes.
    float reloadTime = 1.5f;
    /// The shot trail (an object with a line component); required to fire.
    Template bulletTrailTemplate;
    /// Layers the shot ray can hit.
    unsigned shootingLayerMask = 0;
    /// Trail start offset along the avatar's right, up and forward axes.
    Vec3 muzzleVisualOffset;
    /// The equipped weapon, or none.
    Ref<WeaponStats> currentWeaponInstance;
    /// The weapon model's animation controller, or none.
    Ref<Animator> weaponAnimator;
    /// True while a reload waits.
    bool isReloading = false;

    /// No tween runs on the avatar's transform and no bounce is playing.
    bool AtRest() const;
    /// Attempts one step along a world vector.
    void TryMove(Vec3 direction);
    void MoveForward();
    void MoveBackward();
    void MoveLeft();
    void MoveRight();
    void RotateLeft();
    void RotateRight();
    /// Places the avatar: on the maze's spawn once it is ready, or where it stands.
    Routine InitializePosition();
    /// Reconnects the avatar to a newly loaded scene.
    void OnSceneLoaded(const Scene& scene);
    /// Opens a conversation: shows the dialogue box and starts the story in its presenter.
    void TriggerDuiHuaKuangDaKaiHeGeiTEXT(const StoryAssetRef& inkJSON) override;

    /// The use action: closes an open chest window, or acts on the scene trigger, door or
    /// chest straight ahead, or else on a body lying underfoot.
    void Use();
    /// True while the dialogue box is open; the keys then belong to the conversation.
    bool InConversation() const override;
    /// Puts every backpack item and the held weapon back where its grid says it lies.
    void ForceRefreshPlayerInventory();
    /// Puts the items of one grid back where the grid says they lie, turned as they are.
    void RefreshInventoryGrid(ItemGrid* grid);
    /// Reloads the held weapon with the first matching box in the backpack.
    void ReloadFromBackpack();
    /// Opens the backpack panel when it is closed, closes it when open; it stays open at home.
    void ToggleBackpack();
    /// Closes the backpack panel (not at home, where it stays open).
    void CloseBackpack();

    /// Puts the firearm's model in the hand with the item's stored cartridges.
    void EquipWeapon(InventoryItem* weaponItem);
    /// Takes the held model away, writing its cartridges back to the item.
    void UnequipWeapon(InventoryItem* weaponItem);
    /// Shoots straight ahead: through at most one obstacle, damaging the first enemy.
    void FireWeapon();
    /// Draws a trail growing from the muzzle to where the shot ended.
    void GenerateTrailWithTween(Vec3 startPos, Vec3 endPos);
    /// Reloads from the first matching box in the backpack, consumed when the reload ends.
    Routine AutoReload();
    /// The first ammunition item of this calibre in the backpack grids, or nullptr.
    InventoryItem* FindAmmoInInventory(const std::string& requiredAmmoType) const;
    /// Reloads with a chosen box, consumed when the reload ends.
    void ReloadWithItem(InventoryItem* ammoItem);
    /// The reload with a chosen box.
    Routine ReloadRoutine(Ref<InventoryItem> ammoToConsume);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Routine WallBounceEffect(Vec3 direction);
    bool CliffAhead(Vec3 direction) const;
    void Turn(float degrees);
    void HandleKeyboard();
    void HandleActionKeys();
    void HandleEscape();
    bool TurnCarriedItem();
    void FaceTheWayOut();
    bool AtHome() const;
    void MovePlayer();
    void ShowInterfaceFor(const std::string& sceneName);
    void ConnectDialogueBox(const std::string& sceneName);
    void ConnectChestWindow();
    std::optional<RaycastHit> UseRay(Vec3 origin, Vec3 direction, float length) const;
    bool UseAhead(Collider& hit);
    bool LootBodyBelow();
    static Vec3 RoundedAxis(Vec3 eulerDegrees, Vec3 axis);

    void ConnectWeaponSlot();
    void DropHeldWeapon();
    void CancelReload();
    void FinishReload(const Ref<WeaponStats>& weapon, const Ref<InventoryItem>& box);
    Vec3 TrailStart() const;
    Vec3 WalkShot(const std::vector<RaycastHit>& hits, Vec3 trailEnd) const;
    void UpdateWeaponDisplay();

    Subscription sceneLoadedSubscription_;
    RoutineHandle placing_;
    RoutineHandle reloading_;
};

}  // namespace satchel
