/*
 * Binds one map button to a character and turns a click into a conversation. AssignActor and
 * ClearActor switch the button between holding a character and standing empty. A click runs
 * InteractWithNPC, which slides the map, draws a script from the character and hands it to the
 * dialogue hook on the player. The label and picture are optional, so they are checked before use.
 */
#include "src/base/NPCButtonInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/MapController.h"
#include "src/dialogue/DialogueHook.h"

namespace satchel {

// The actor must not be null, since its name is read at once; a button is emptied through
// ClearActor instead.
void NPCButtonInteraction::AssignActor(std::shared_ptr<NPCActor> actor) {
    assignedActor = std::move(actor);
    const std::string& name = assignedActor->actorName;
    if (actorNameText) actorNameText->SetText(name);
    if (buttonImage && !assignedActor->actorPortrait.empty()) {
        buttonImage->sprite = assignedActor->actorPortrait;
        Log::Info("按钮 " + gameObject()->name + " 的图像已替换为演员 " + name + " 的立绘");
    } else if (buttonImage) {
        Log::Warning("演员 " + name + " 没有设置立绘！");
    }
    Log::Info("按钮 " + gameObject()->name + " 分配了演员: " + name);
}

void NPCButtonInteraction::ClearActor() {
    assignedActor.reset();
    if (actorNameText) actorNameText->SetText("空位");
    if (buttonImage && !defaultSprite.empty()) buttonImage->sprite = defaultSprite;
}

void NPCButtonInteraction::OnPointerClick(PointerEventData& /*eventData*/) {
    InteractWithNPC();
}

void NPCButtonInteraction::InteractWithNPC() {
    if (!assignedActor) {
        Log::Error("按钮上没有分配NPC演员！");
        return;
    }
    if (auto* map = gameObject()->GetComponentInParent<MapController>()) {
        Log::Info("【NPCButtonInteraction】找到 MapController，地图将滑向 " + gameObject()->name);
        map->FocusOnTarget(gameObject()->GetComponent<RectTransform>());
    } else {
        // A missing map costs only the glide; the conversation below still goes ahead.
        Log::Error(
            "【严重错误】在场景中找不到 MapController！请检查 MapImage "
            "上是否挂载了脚本，或者脚本是否被禁用！");
    }
    const std::string& name = assignedActor->actorName;
    // The script is drawn anew on each click, and without one the player is not looked up.
    StoryAssetRef script = assignedActor->GetRandomDialogue();
    if (!script) {
        Log::Error("无法从演员 " + name + " 获取剧本！");
        return;
    }
    Log::Info("与 " + name + " 开始对话，使用剧本: " + script->name);
    GameObject* player = GameObject::FindWithTag("Player");
    if (!player) return;
    auto* hook = player->GetComponent<DialogueHook>();
    if (!hook) {
        Log::Error("玩家上没有找到 PlayerController 组件！");
        return;
    }
    hook->TriggerDuiHuaKuangDaKaiHeGeiTEXT(script);
}

}  // namespace satchel
