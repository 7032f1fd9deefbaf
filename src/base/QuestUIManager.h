#pragma once
// Hands the home base's quest and day panels to the persistent managers.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class DaySummaryUI;
class GameObject;
class QuestConfirmationPanel;
class Transform;
class WarningPanelUI;

/// Registers this home base's panels with the quest manager and the day counter before the
/// first frame, so a reloaded home base replaces the previous one's.
class QuestUIManager : public Component {
public:
    Ref<GameObject> questPanel;
    Ref<Transform> questUIParent;
    Ref<WarningPanelUI> warningPanel;
    Ref<QuestConfirmationPanel> confirmationPanel;
    Ref<DaySummaryUI> daySummaryPanel;

    void Start() override;
};

}  // namespace satchel
