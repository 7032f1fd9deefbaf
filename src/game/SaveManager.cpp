/*
 * Writes the state of the run to one file and puts it back. Scene loads drive most of it:
 * OnSceneLoaded updates the location id, then either restores a load requested earlier or saves
 * automatically. Snapshot gathers day, statistics and grids for SaveGame, and Restore hands the
 * same parts back for LoadGame. The static isLoadRequested carries a continue across the scene
 * switch. TimeManager can ask for a save as well, through the event that Start subscribes to.
 */
#include "src/game/SaveManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DateTime.h"
#include "engine/io/Json.h"
#include "engine/io/RotatedFile.h"
#include "src/base/TimeManager.h"
#include "src/game/GameSaveData.h"
#include "src/game/PlayerStats.h"
#include "src/game/SavedGridCodec.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/ItemGrid.h"
#include "src/player/PlayerController.h"
#include "src/player/WeaponStats.h"

namespace satchel {

namespace {

constexpr std::int32_t HomeBaseLocation = 1;
constexpr std::int32_t ElsewhereLocation = 2;

/// The held gun counts its rounds on the weapon until it leaves the hand; a save must see
/// them on the item.
void WriteHeldRoundsIntoItem(const PlayerController& player) {
    // With no weapon in hand, or no weapon grid, the item's own count already stands.
    if (!player.currentWeaponInstance || !player.weaponSlotGrid) return;
    InventoryItem* held = player.weaponSlotGrid->GetItem(0, 0);
    // The held gun is the item at cell 0,0 of the weapon grid. This changes the live item, not
    // just the record.
    if (held) held->currentAmmo = player.currentWeaponInstance->currentAmmo;
}

/// A pending continue belongs to the run, so an engine reset forgets it.
void ForgetPendingLoadOnReset() {
    // A static local is initialised once per process, so repeated calls from Awake install a
    // single reset handler.
    static const bool installed = [] {
        World::Get().AddResetHandler([] { SaveManager::isLoadRequested = false; });
        return true;
    }();
    (void)installed;
}

}  // namespace

void SaveManager::Awake() {
    ForgetPendingLoadOnReset();
    if (Instance && Instance.get() != this) {
        DestroyImmediate(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
    // The path must be ready before the subscription below, since a scene load can save or load at
    // once.
    saveFilePath = DataFolder::Current().PathOf(saveFileName).string();
    SceneManager::sceneLoaded().Subscribe(*this,
                                          [this](const Scene& scene) { OnSceneLoaded(scene); });
}

void SaveManager::Start() {
    if (TimeManager* days = TimeManager::Instance.get())
        days->OnSaveRequested.Subscribe(*this, [this] { SaveGame(); });
}

bool SaveManager::IsCutscene(const std::string& sceneName) const {
    return std::find(cutsceneSceneNames.begin(), cutsceneSceneNames.end(), sceneName) !=
           cutsceneSceneNames.end();
}

void SaveManager::OnSceneLoaded(const Scene& scene) {
    // A cutscene returns before anything changes, so the location stays as it was and a pending
    // load waits for a later scene.
    if (IsCutscene(scene.name)) {
        Log::Info(Format("进入过场动画: {0}，位置ID保持为: {1}", scene.name, currentLocationId));
        return;
    }
    currentLocationId = scene.name == baseSceneName ? HomeBaseLocation : ElsewhereLocation;
    // Without a player there are no grids to save or fill. The location id has been updated by
    // now, but a pending load stays pending.
    if (!FindObjectOfType<PlayerController>()) return;
    // A continue loads instead of saving; an automatic save at this point would replace the file
    // with the values the scene started with.
    if (isLoadRequested) {
        LoadGame();
        // Cleared even when LoadGame found no readable file, so the next scene with a player saves
        // as usual.
        isLoadRequested = false;
        return;
    }
    Log::Info(Format("<color=cyan>场景切换自动存档触发：进入 {0} (ID: {1})</color>", scene.name,
                     currentLocationId));
    SaveGame();
}

std::vector<ItemGrid*> SaveManager::GridsOf(const PlayerController& player) {
    std::vector<ItemGrid*> grids;
    // Snapshot and Restore both take their grids from here, so a grid added to this list is saved
    // and restored alike. Unset references are skipped.
    if (player.weaponSlotGrid) grids.push_back(player.weaponSlotGrid.get());
    for (const Ref<ItemGrid>& grid : player.inventoryGrids) {
        if (grid) grids.push_back(grid.get());
    }
    return grids;
}

GameSaveData SaveManager::Snapshot() const {
    GameSaveData data;
    const DateTime now = DateTime::Now();
    data.lastSaveTimeStr = now.Format(DateTime::WeekdayStampFormat);
    data.lastSaveTimeTicks = now.Ticks();
    data.currentLocationId = currentLocationId;
    // A manager that does not exist leaves its part of the record at the defaults of GameSaveData.
    if (TimeManager* days = TimeManager::Instance.get()) data.currentDay = days->CurrentDay();
    if (PlayerStats* stats = PlayerStats::Instance.get()) {
        data.money = stats->Money();
        data.contributionPoints = stats->ContributionPoints();
        data.stamina = stats->Stamina();
        data.currentHealth = stats->CurrentHealth();
    }
    if (const PlayerController* player = FindObjectOfType<PlayerController>()) {
        // Has to run before the grids are captured, because Capture reads the rounds from the
        // items.
        WriteHeldRoundsIntoItem(*player);
        for (ItemGrid* grid : GridsOf(*player)) {
            data.inventoryGridsData.push_back(SavedGridCodec::Capture(*grid));
        }
    }
    return data;
}

void SaveManager::SaveGame() {
    Log::Info("<color=cyan>===== 开始保存游戏... =====</color>");
    Status written = Json::SaveRecord(RotatedFile(saveFilePath), Snapshot());
    if (!written.Ok()) {
        // A failed write is only logged; play goes on and the next save tries again.
        Log::Error("[SaveManager] 保存失败: " + written.Error());
        return;
    }
    Log::Info("<color=green>===== 游戏数据成功保存至: " + saveFilePath + " =====</color>");
}

void SaveManager::LoadGame() {
    RotatedFile file(saveFilePath);
    if (!file.Exists()) {
        Log::Info("未找到存档文件，将以初始状态开始游戏。");
        return;
    }
    Log::Info("<color=yellow>===== 发现存档，开始加载游戏... =====</color>");
    Result<RecoveredRecord<GameSaveData>> loaded = Json::LoadRecord<GameSaveData>(file);
    if (!loaded.Ok()) {
        Log::Error("[SaveManager] 存档无法读取，以初始状态继续: " + loaded.Error());
        return;
    }
    // A record can be usable and still carry a warning, so the warning does not stop the restore.
    if (!loaded.Value().warning.empty()) Log::Warning(loaded.Value().warning);
    Restore(loaded.Value().record);
    Log::Info("<color=green>===== 游戏数据加载完成！ =====</color>");
}

void SaveManager::Restore(const GameSaveData& data) const {
    if (TimeManager* days = TimeManager::Instance.get())
        days->Initialize(data.currentDay, data.money);
    if (PlayerStats* stats = PlayerStats::Instance.get()) {
        stats->Initialize(data.money, data.contributionPoints, data.stamina, data.currentHealth);
    }
    const PlayerController* player = FindObjectOfType<PlayerController>();
    if (!player) return;
    const std::vector<ItemGrid*> grids = GridsOf(*player);
    for (const SavedGridData& saved : data.inventoryGridsData) {
        // Grids are paired by object name and the first match wins, so the names must differ
        // within one player. Renaming a grid object orphans its saved items. A saved grid without
        // a partner is skipped, and a live grid without a saved entry keeps its contents.
        auto match = std::find_if(grids.begin(), grids.end(), [&saved](const ItemGrid* grid) {
            return grid->gameObject()->name == saved.gridName;
        });
        if (match != grids.end()) SavedGridCodec::Restore(**match, saved);
    }
}

void SaveManager::LoadGameAndSwitchScene(const std::string& sceneName) {
    // Checked before the switch, so a missing file leaves the player in the current scene with no
    // load pending.
    if (!RotatedFile(saveFilePath).Exists()) {
        Log::Error("加载失败：存档文件不存在！");
        return;
    }
    // Set before the scene is requested, because OnSceneLoaded reads it to choose between loading
    // and saving.
    isLoadRequested = true;
    SceneManager::LoadScene(sceneName);
}

}  // namespace satchel
