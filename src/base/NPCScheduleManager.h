#pragma once
// Deals the day's characters onto the seven buttons of the home base map.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/base/NPCScheduleConfig.h"

namespace satchel {

class NPCButtonInteraction;

/// When the home base starts, takes the day from the day counter (or, without one, from the
/// save file) and deals that day's cast at random onto the seven buttons.
class NPCScheduleManager : public Component {
public:
    /// The number of character buttons the map has.
    static constexpr std::size_t kButtons = 7;

    /// The schedule.
    std::shared_ptr<NPCScheduleConfig> scheduleConfig;
    /// The seven buttons.
    std::vector<Ref<NPCButtonInteraction>> npcButtons =
        std::vector<Ref<NPCButtonInteraction>>(kButtons);
    /// Save file read when there is no day counter.
    std::string saveFileName = "game-save.json";
    /// Its full path, set when the manager wakes.
    std::filesystem::path savePath;
    /// The day whose cast is dealt.
    std::int32_t currentDay = 1;

    /// Reads the day from the save file; day 1 when it is missing, broken or out of range.
    void LoadCurrentDay();
    /// Deals the day's cast onto the buttons.
    void AssignNPCsToButtons();
    /// Deals again.
    void ReassignNPCs();

    void Awake() override;
    void Start() override;

private:
    bool ButtonsAreReady() const;
};

}  // namespace satchel
