/*
 * Restores the shared day transition values to their in-class defaults.
 */
#include "src/base/DayTransitionData.h"

namespace satchel {

void DayTransitionData::Reset() {
    DayFrom = 1;
    DayTo = 1;
    SceneToReturnTo = "BaseHomeAndWorldMap";
    IsEndlessMode = false;
}

}  // namespace satchel
