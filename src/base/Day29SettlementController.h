#pragma once
// The final settlement: on day 30 the run is scored from money, contribution and the safe box.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace satchel {

class GameObject;
class Image;
class ItemDatabase;
class Text;
struct Scene;

/// Whenever a scene loads on day 30, shows the settlement panel with the money, the
/// contribution points, the value of everything in the four safe box pages and a 0..100 score
/// weighing wealth against contribution; on any other day the panel stays hidden. Put it on
/// an object other than the panel: hiding the panel would otherwise stop it listening.
class Day29SettlementController : public Component {
public:
    std::string moneyPrefix = "当前资金: ";
    std::string contributionPrefix = "贡献点数: ";
    std::string warehousePrefix = "仓库估值: ";
    std::string scorePrefix = "最终评分: ";
    /// Money plus stored value that earns the full wealth share.
    float targetTotalWealth = 30000000.0f;
    /// Contribution points that earn the full contribution share.
    float targetContribution = 2000.0f;
    /// Points of the score given to wealth; contribution gets the rest of 100.
    float wealthWeight = 70.0f;
    Ref<GameObject> settlementPanel;
    Ref<Text> moneyText;
    Ref<Text> contributionText;
    Ref<Text> warehouseValueText;
    Ref<Text> scoreText;
    /// The grade picture and the pictures to choose from.
    Ref<Image> gradeImage;
    std::vector<std::string> gradeSprites;
    /// The catalogue that values stored items.
    const ItemDatabase* itemDatabase = nullptr;
    /// Safe box page file pattern; {0} is the page index.
    std::string saveFilePattern = "safebox-data-page{0}.json";

    /// Shows and fills the panel.
    void PerformSettlement();
    /// The value of every item stored in the four pages.
    std::int64_t CalculateTotalSafeBoxValue() const;
    /// The 0..100 score.
    std::int32_t CalculateAssessmentScore(std::int32_t money, std::int32_t contribution,
                                          std::int64_t warehouseValue) const;
    /// Puts the grade picture on the panel.
    void UpdateGradeImage(std::int32_t score);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(const Scene& scene);
    std::int64_t PageValue(std::int32_t pageIndex) const;

    Subscription sceneLoadedSubscription_;
};

}  // namespace satchel
