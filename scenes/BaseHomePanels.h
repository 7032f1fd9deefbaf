#pragma once
// The home base's dialogs: the quest panel with its confirmation, the warning panel, the day
// summary, the departure panel, the radio and the final settlement.

namespace satchel {

class BaseHomeUIManager;
class DaySummaryUI;
class ExplorationConfirmPanel;
class GameObject;
class QuestConfirmationPanel;
class Transform;
class WarningPanelUI;

/// What the builder made, for the scene to wire.
struct BaseHomePanels {
    GameObject* questPanel = nullptr;
    Transform* questCards = nullptr;
    QuestConfirmationPanel* confirmation = nullptr;
    WarningPanelUI* warning = nullptr;
    DaySummaryUI* summary = nullptr;
    ExplorationConfirmPanel* departure = nullptr;
    GameObject* radio = nullptr;  // reads out the code of the day
};

/// Builds every dialog under the parent (a canvas over the player's), all hidden; the quest
/// panel's close button is wired to `buttons`.
BaseHomePanels BuildBaseHomePanels(Transform* parent, BaseHomeUIManager& buttons);
/// The settlement of the run's last day: four figures and a medal, shown on day 30.
void BuildFinalSettlement(Transform* parent);

}  // namespace satchel
