/*
 * Shows the settlement panel when a scene loads on the settlement day and hides it on other loads.
 * PerformSettlement takes money and contribution from PlayerStats, adds up the items in the
 * safe-box pages saved on disk, turns the three figures into a score from 0 to 100 and fills
 * whichever texts are set. Since the warehouse value is read from files, changes that haven't been
 * saved don't count. The component listens for scene loads only while enabled.
 */
#include "src/base/Day29SettlementController.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/base/TimeManager.h"
#include "src/game/PlayerStats.h"
#include "src/inventory/ItemDatabase.h"
#include "src/inventory/SafeBoxPageRecords.h"

namespace satchel {

namespace {

/// The day whose loads show the settlement: the morning after day 29.
constexpr std::int32_t SettlementDay = 30;
/// The grade picture shown, whatever the score.
constexpr size_t GradeSpriteIndex = 2;

}  // namespace

void Day29SettlementController::OnEnable() {
    sceneLoadedSubscription_ = SceneManager::sceneLoaded().Subscribe(
        *this, [this](const Scene& scene) { OnSceneLoaded(scene); });
}

void Day29SettlementController::OnDisable() {
    SceneManager::sceneLoaded().Unsubscribe(sceneLoadedSubscription_);
}

void Day29SettlementController::OnSceneLoaded(const Scene&) {
    TimeManager* days = TimeManager::Instance.get();
    if (days && days->CurrentDay() == SettlementDay) {
        Log::Info("<color=yellow>[Settlement]</color> 检测到第29天，开始结算流程...");
        PerformSettlement();
        return;
    }
    // Also reached without a TimeManager, so a panel shown by an earlier load doesn't stay open.
    if (settlementPanel) settlementPanel->SetActive(false);
}

void Day29SettlementController::PerformSettlement() {
    if (settlementPanel) settlementPanel->SetActive(true);
    // Both stay 0 without PlayerStats, and the settlement goes on with the warehouse value alone.
    std::int32_t money = 0;
    std::int32_t contribution = 0;
    if (PlayerStats* stats = PlayerStats::Instance.get()) {
        money = stats->Money();
        contribution = stats->ContributionPoints();
    } else {
        Log::Error("无法找到 PlayerStats 实例，金钱和贡献显示为0");
    }
    const std::int64_t warehouse = CalculateTotalSafeBoxValue();
    const std::int32_t score = CalculateAssessmentScore(money, contribution, warehouse);
    if (moneyText)
        moneyText->SetText(Format("{0}<color=#FFD700>{1:N0}</color>", moneyPrefix, money));
    if (contributionText) {
        contributionText->SetText(Format("{0}{1:N0}", contributionPrefix, contribution));
    }
    if (warehouseValueText) {
        warehouseValueText->SetText(Format("{0}{1:N0}", warehousePrefix, warehouse));
    }
    if (scoreText) scoreText->SetText(Format("{0}<size=120%>{1}</size>", scorePrefix, score));
    UpdateGradeImage(score);
}

std::int64_t Day29SettlementController::PageValue(std::int32_t pageIndex) const {
    const std::filesystem::path path =
        DataFolder::Current().PathOf(Format(saveFilePattern, pageIndex));
    // A page without a file counts as empty and raises no warning; one that can't be read also
    // counts 0 but is logged.
    if (!std::filesystem::exists(path)) return 0;
    Result<SerializableGridData> page = Json::ReadRecord<SerializableGridData>(path);
    if (!page.Ok()) {
        Log::Warning(Format("读取仓库页面 {0} 失败: {1}", pageIndex, page.Error()));
        return 0;
    }
    std::int64_t total = 0;
    for (const SerializableItemData& entry : page.Value().items) {
        // Items are matched by name, and a name the database doesn't know adds nothing. The
        // database itself is tested in CalculateTotalSafeBoxValue, before the first page is read.
        if (auto kind = itemDatabase->GetItemByName(entry.itemName)) total += kind->value;
    }
    return total;
}

std::int64_t Day29SettlementController::CalculateTotalSafeBoxValue() const {
    if (!itemDatabase) {
        Log::Error("未设置 ItemDatabase，无法计算物品价值！");
        return 0;
    }
    std::int64_t total = 0;
    for (std::int32_t page = 0; page < 4; ++page) total += PageValue(page);
    Log::Info(Format("<color=green>[Settlement]</color> 4个仓库总价值计算完成: {0}", total));
    return total;
}

std::int32_t Day29SettlementController::CalculateAssessmentScore(
    std::int32_t money, std::int32_t contribution, std::int64_t warehouseValue) const {
    // Money is widened before the addition, so the sum can't overflow 32 bits.
    const float wealth = static_cast<float>(static_cast<std::int64_t>(money) + warehouseValue);
    // Each share is capped at 1, so a surplus of wealth can't make up for missing contribution, or
    // the other way round.
    const float wealthShare = std::min(wealth / targetTotalWealth, 1.0f);
    const float contributionShare =
        std::min(static_cast<float>(contribution) / targetContribution, 1.0f);
    // The two weights add up to 100: with a wealthWeight of 60, shares of 0.5 and 1 give 30 + 40 =
    // 70.
    const float raw = wealthWeight * wealthShare + (100.0f - wealthWeight) * contributionShare;
    // The shares have no lower limit, so a negative input could pull the result below 0 without
    // the clamp.
    return std::clamp(Mathf::RoundToInt(raw), 0, 100);
}

void Day29SettlementController::UpdateGradeImage(std::int32_t) {
    // With fewer than three sprites the image keeps what it already shows.
    if (gradeImage && gradeSprites.size() > GradeSpriteIndex) {
        gradeImage->sprite = gradeSprites[GradeSpriteIndex];
    }
}

}  // namespace satchel
