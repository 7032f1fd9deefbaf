/*
 * Keeps four text labels in step with the day counter and the player's figures. Start subscribes
 * to the change events of whichever managers exist at that moment, then calls Refresh so the
 * labels have text before the first event arrives. Events and Refresh end in the same Show
 * methods, so a label reads alike on both paths.
 */
#include "src/game/HeaderStatsUI.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "src/base/TimeManager.h"
#include "src/game/PlayerStats.h"

namespace satchel {

void HeaderStatsUI::Start() {
    if (TimeManager* days = TimeManager::Instance.get()) {
        // This handler gets no argument, so ShowDay reads the day from TimeManager; the other
        // three are passed the new value.
        days->OnDayAdvanced.Subscribe(*this, [this] { ShowDay(); });
    }
    if (PlayerStats* stats = PlayerStats::Instance.get()) {
        stats->OnMoneyChanged.Subscribe(*this, [this](int money) { ShowMoney(money); });
        stats->OnContributionChanged.Subscribe(*this,
                                               [this](int points) { ShowContribution(points); });
        stats->OnStaminaChanged.Subscribe(*this, [this](int stamina) { ShowStamina(stamina); });
    }
    Refresh();
}

void HeaderStatsUI::Refresh() {
    ShowDay();
    if (PlayerStats* stats = PlayerStats::Instance.get()) {
        ShowMoney(stats->Money());
        ShowContribution(stats->ContributionPoints());
        ShowStamina(stats->Stamina());
    }
}

void HeaderStatsUI::ShowDay() {
    TimeManager* days = TimeManager::Instance.get();
    if (dayText && days) dayText->SetText(Format("第 {0} 天", days->CurrentDay()));
}

void HeaderStatsUI::ShowMoney(int money) {
    if (moneyText) moneyText->SetText(Format("$ {0}", money));
}

void HeaderStatsUI::ShowContribution(int points) {
    if (contributionText) contributionText->SetText(Format("贡献: {0}", points));
}

void HeaderStatsUI::ShowStamina(int stamina) {
    if (staminaText) staminaText->SetText(Format("体力: {0}", stamina));
}

}  // namespace satchel
