/*
 * Turns health events into interface changes and leads the player home after an expedition. Start
 * connects the PlayerStats events, the two confirm buttons and the scene-loaded event to the
 * private handlers. Death or a call to ShowSettlementPanel fills in and opens a panel, and its
 * confirm button refills health and requests the base scene. The handlers share mapLoadTime, from
 * which the elapsed time is measured, and isDead, which blocks the flash, a second death and the
 * settlement panel; both are reset on each scene load.
 */
#include "src/game/PlayerUIManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/TimeSpan.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/game/LevelLoader.h"
#include "src/game/PlayerStats.h"
#include "src/inventory/InventoryValueCalculator.h"

namespace satchel {

namespace {

/// How far the avatar is lifted out of the maze while the settlement panel is up.
constexpr float LiftHeight = 100.0f;

/// Loads the scene behind the loading panel, or at once when no loader exists.
void LoadThroughLoader(const std::string& sceneName) {
    // The loader is optional, so a scene that runs without one can still be left.
    if (LevelLoader* loader = LevelLoader::Instance.get()) {
        loader->LoadScene(sceneName);
    } else {
        SceneManager::LoadScene(sceneName);
    }
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool PlayerUIManager::HasEveryReference() const {
    // The health slider and the lifted player object are absent from this list because their users
    // test them first. The panel handlers use the listed references without a test and rely on
    // this check.
    return hurtEffectCanvasGroup && deathPanel && deathPanelTimeText && deathPanelValueText &&
           deathPanelConfirmButton && inventoryCalculator && settlementPanel &&
           settlementPanelTimeText && settlementPanelValueText && settlementPanelConfirmButton;
}

void PlayerUIManager::Start() {
    // PlayerStats sets Instance in its Awake, so it has to be awake before this runs. Without it
    // nothing is subscribed and the interface does not react.
    PlayerStats* stats = PlayerStats::Instance.get();
    if (!stats) {
        Log::Error("PlayerStats.Instance 未找到！PlayerUIManager 无法工作。");
        return;
    }
    if (!HasEveryReference()) {
        Log::Error("[PlayerUIManager] 有未设置的界面引用，PlayerUIManager 无法工作。");
        return;
    }
    stats->OnHealthChanged.Subscribe(
        *this, [this](int current, int max) { UpdateHealthBar(current, max); });
    stats->OnPlayerDamaged.Subscribe(*this, [this] { PlayHurtEffect(); });
    stats->OnPlayerDied.Subscribe(*this, [this] { OnPlayerDied(); });
    deathPanelConfirmButton->onClick.Subscribe(*this, [this] { OnDeathConfirmed(); });
    settlementPanelConfirmButton->onClick.Subscribe(*this, [this] { OnSettlementConfirmed(); });
    SceneManager::sceneLoaded().Subscribe(*this, [this](const Scene& scene) {
        Log::Info("场景已切换至: " + scene.name + "，UI状态与计时器已重置。");
        ResetTimerAndState();
    });
    // The subscription above covers later scene loads only; the scene already running is timed
    // from here.
    ResetTimerAndState();
    hurtEffectCanvasGroup->alpha = 0.0f;
    SetShown(deathPanel, false);
    SetShown(settlementPanel, false);
    // OnHealthChanged reports changes, not the present state, so the bar gets its first values by
    // hand.
    UpdateHealthBar(stats->CurrentHealth(), stats->MaxHealth());
}

void PlayerUIManager::ResetTimerAndState() {
    mapLoadTime = Time::time;
    isDead = false;
}

void PlayerUIManager::UpdateHealthBar(std::int32_t current, std::int32_t max) {
    if (!healthBarSlider) return;
    // The maximum goes first so that the value is set against the new range, as with 80 of 80 on a
    // slider that still ended at 60.
    healthBarSlider->SetMaxValue(static_cast<float>(max));
    healthBarSlider->SetValue(static_cast<float>(current));
}

void PlayerUIManager::PlayHurtEffect() {
    if (!hurtEffectCanvasGroup || isDead) return;
    // Ends a fade still running from an earlier hit; otherwise two fades would write the same
    // alpha.
    Tweens::Kill(hurtEffectCanvasGroup.get());
    hurtEffectCanvasGroup->alpha = 1.0f;
    UiTweens::Fade(hurtEffectCanvasGroup.get(), 0.0f, 0.5f).SetEase(Ease::OutCubic);
}

std::string PlayerUIManager::ElapsedTimeText() const {
    // Measured in game time. 125 seconds reads 02:05, and so does 3725 seconds, because the hour
    // is left out.
    const TimeSpan elapsed = TimeSpan::FromSeconds(Time::time - mapLoadTime);
    return Format("本局用时: {0:D2}:{1:D2}", elapsed.Minutes(), elapsed.Seconds());
}

std::string PlayerUIManager::LootValueText() const {
    return Format("本局收获: ${0}", inventoryCalculator->GetTotalValue());
}

void PlayerUIManager::OnPlayerDied() {
    if (isDead) return;
    isDead = true;
    Log::Info("玩家已死亡，打开撤离失败面板...");
    // Both texts are computed once, at the moment of death, so time spent looking at the panel
    // does not count.
    deathPanelTimeText->SetText(ElapsedTimeText());
    deathPanelValueText->SetText(LootValueText());
    SetShown(deathPanel, true);
}

void PlayerUIManager::OnDeathConfirmed() {
    Log::Info("确认死亡，检查背包惩罚并返回基地...");
    // The map is judged by the scene still active, so this must come before the return home is
    // requested. Names must match exactly, and an empty list makes no map high-risk.
    const std::string& map = SceneManager::GetActiveScene().name;
    if (std::find(highRiskMapNames.begin(), highRiskMapNames.end(), map) !=
        highRiskMapNames.end()) {
        Log::Warning("当前地图 '" + map + "' 是高危地图，清空背包！");
        inventoryCalculator->ClearBackpackGrids();
    } else {
        Log::Info("当前地图 '" + map + "' 是普通地图，保留背包。");
    }
    SetShown(deathPanel, false);
    isDead = false;
    ReturnHomeWithFullHealth();
}

void PlayerUIManager::ShowSettlementPanel() {
    // Death and extraction exclude each other: once the death panel is up, reaching an exit cannot
    // turn the run into a success.
    if (isDead) {
        Log::Warning("玩家已死亡，无法打开结算面板。");
        return;
    }
    Log::Info("撤离成功，打开结算面板...");
    settlementPanelTimeText->SetText(ElapsedTimeText());
    settlementPanelValueText->SetText(LootValueText());
    SetShown(settlementPanel, true);
    if (playerObject_Incase) {
        // The lift is relative: a player at height 2 goes to 102, with x and z unchanged.
        Transform* lifted = playerObject_Incase->transform();
        lifted->SetPosition(lifted->position() + Vec3{0, LiftHeight, 0});
    }
}

void PlayerUIManager::OnSettlementConfirmed() {
    Log::Info("确认结算，保留背包并返回基地...");
    SetShown(settlementPanel, false);
    ReturnHomeWithFullHealth();
}

void PlayerUIManager::ReturnHomeWithFullHealth() {
    // SetHealth is used because Heal does nothing for a player at zero. Refilling before the load
    // also lets the automatic save in the next scene record full health.
    if (PlayerStats* stats = PlayerStats::Instance.get()) stats->SetHealth(stats->maxHealth);
    LoadThroughLoader(baseSceneName);
}

}  // namespace satchel
