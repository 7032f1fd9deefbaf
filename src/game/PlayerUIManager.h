#pragma once
// The expedition's interface: health bar, hurt flash, the death and settlement panels.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace satchel {

class Button;
class CanvasGroup;
class GameObject;
class InventoryValueCalculator;
class Slider;
class Text;
struct Scene;

/// Times the stay on the current map and ends an expedition: death shows the death panel
/// (and, on a high-risk map, confirming it empties the backpack), extraction the settlement
/// panel; either returns home with full health.
class PlayerUIManager : public Component {
public:
    /// Lifted out of the maze when the settlement panel opens.
    Ref<GameObject> playerObject_Incase;
    /// A slider showing health; optional, for a canvas whose health bar is not its own widget.
    Ref<Slider> healthBarSlider;
    /// The full-screen red flash of a hit.
    Ref<CanvasGroup> hurtEffectCanvasGroup;
    Ref<GameObject> deathPanel;
    Ref<Text> deathPanelTimeText;
    Ref<Text> deathPanelValueText;
    Ref<Button> deathPanelConfirmButton;
    Ref<GameObject> settlementPanel;
    Ref<Text> settlementPanelTimeText;
    Ref<Text> settlementPanelValueText;
    Ref<Button> settlementPanelConfirmButton;
    /// Where both panels return to.
    std::string baseSceneName = "BaseHomeAndWorldMap";
    /// Scenes where death empties the backpack.
    std::vector<std::string> highRiskMapNames;
    /// Values and clears the backpack.
    Ref<InventoryValueCalculator> inventoryCalculator;
    /// Game time at which the current scene started.
    float mapLoadTime = 0.0f;
    /// The death panel is up.
    bool isDead = false;

    /// Opens the settlement panel; called by an extraction point.
    void ShowSettlementPanel();
    /// Restarts the map timer and clears the death state.
    void ResetTimerAndState();
    /// "本局用时: MM:SS" since the scene started (whole hours are not shown).
    std::string ElapsedTimeText() const;

    void Start() override;

private:
    bool HasEveryReference() const;
    void UpdateHealthBar(std::int32_t current, std::int32_t max);
    void PlayHurtEffect();
    void OnPlayerDied();
    void OnDeathConfirmed();
    void OnSettlementConfirmed();
    void ReturnHomeWithFullHealth();
    std::string LootValueText() const;
};

}  // namespace satchel
