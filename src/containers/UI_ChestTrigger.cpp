/*
 * Forwards a button click to the chest; both references must be set, or the click does nothing but
 * log an error.
 */
#include "src/containers/UI_ChestTrigger.h"

#include "engine/core/Log.h"
#include "src/containers/ChestController.h"

namespace satchel {

void UI_ChestTrigger::OnClickOpenChest() {
    if (!targetChest || !packageCloseButton) {
        Log::Error("UI_ChestTrigger: 尚未绑定 TargetChest 或 PlayerController！");
        return;
    }
    targetChest->InteractWithChest();
    packageCloseButton->SetActive(true);
    Log::Info("UI点击：已打开箱子并强制激活关闭按钮。");
}

}  // namespace satchel
