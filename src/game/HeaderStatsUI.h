#pragma once
// The home base header: day, money, contribution and stamina.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class Text;

/// Keeps the four labels of the header current; a label that is not set is skipped.
class HeaderStatsUI : public Component {
public:
    Ref<Text> dayText;
    Ref<Text> moneyText;
    Ref<Text> contributionText;
    Ref<Text> staminaText;

    /// Redraws every label.
    void Refresh();

    void Start() override;

private:
    void ShowDay();
    void ShowMoney(int money);
    void ShowContribution(int points);
    void ShowStamina(int stamina);
};

}  // namespace satchel
