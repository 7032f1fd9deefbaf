#pragma once
// The main menu: new game, continue, and the check for a run that ended away from home.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class Button;
class DateTime;
struct SimpleSaveData;
struct UnsafeSaveRecord;

/// On opening, logs the time in the activity log and looks at the save: a save made away
/// from the home base means the last run stopped during an expedition; that ending is recorded
/// with its likely cause and the save's location is reset to the home base. Continue is
/// offered only when a save exists.
class MainMenuController : public Component {
public:
    /// Gaps shorter than this between a save and the next opening point at the device.
    static constexpr double DeviceCauseMinutes = 20.0;
    /// The cause recorded when the device likely stopped the run.
    static constexpr const char* DeviceCause = "设备原因";
    /// The cause recorded when the player likely left on purpose.
    static constexpr const char* ExternalCause = "外界原因";

    /// The continue button; interactable exactly when a save exists.
    Ref<Button> loadGameButton;
    /// The files this menu reads and writes; set before the first frame.
    std::string saveFilePath;
    std::string unsafeRecordPath;
    std::string activityLogPath;

    /// Deletes the save and starts the tutorial.
    void NewGame();
    /// Continues the saved run at the home base.
    void LoadGame();

    void Start() override;

private:
    void RecordActivityTime() const;
    void CheckForUnsafeEnding() const;
    void RecordUnsafeEvent(const SimpleSaveData& save) const;
    static std::string CauseOf(double minutesSinceSave, const DateTime& now,
                               const UnsafeSaveRecord& record);
};

}  // namespace satchel
