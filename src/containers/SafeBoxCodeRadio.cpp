#include "src/containers/SafeBoxCodeRadio.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "src/containers/TimeBasedPassword.h"

namespace satchel {

std::string SafeBoxCodeRadio::Broadcast(std::string_view code) {
    // Spaced digits read like a voice spelling them out, and are easy to copy.
    std::string spelled;
    for (char digit : code) {
        if (!spelled.empty()) spelled += ' ';
        spelled += digit;
    }
    return Format(
        "……沙沙……这里是山脚转运站的留守广播。\n地下库房电子保险柜今天的密码是：\n"
        "<size=60><b><color=#E8BE68>{0}</color></b></size>\n重复一遍，{0}。密码每天零点更换。",
        spelled);
}

void SafeBoxCodeRadio::OnEnable() {
    if (broadcastText)
        broadcastText->SetText(Broadcast(TimeBasedPassword::GeneratePasswordForToday()));
}

}  // namespace satchel
