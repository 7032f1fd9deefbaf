#pragma once
// The home base's radio, which reads out the code of the day of the depot's safe box.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class Text;

/// Sits on the radio's panel: each time the panel is shown, its label reads out today's daily
/// password (`TimeBasedPassword`), the code the safe boxes that use it take. The code is shown
/// to the player only, never logged.
class SafeBoxCodeRadio : public Component {
public:
    /// Where the broadcast is shown.
    Ref<Text> broadcastText;

    /// The broadcast that gives this code, digit by digit.
    static std::string Broadcast(std::string_view code);

    void OnEnable() override;
};

}  // namespace satchel
