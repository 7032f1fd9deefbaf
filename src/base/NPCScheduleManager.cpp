/*
 * Works out the current day and deals that day's characters onto the map buttons. Start prefers
 * the day held by TimeManager and reads the save file only when there is none, so Awake must have
 * built savePath first. The dealing draws without replacement from a copy of the day's cast, so
 * each entry lands on at most one button and the schedule keeps its list.
 */
#include "src/base/NPCScheduleManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "src/base/NPCButtonInteraction.h"
#include "src/base/TimeManager.h"

namespace satchel {

void NPCScheduleManager::Awake() {
    savePath = DataFolder::Current().PathOf(saveFileName);
    Log::Info("存档路径: " + savePath.string());
}

void NPCScheduleManager::Start() {
    if (TimeManager::Instance) {
        currentDay = TimeManager::Instance->CurrentDay();
        Log::Info(
            Format("[NPCScheduleManager] 检测到 TimeManager，直接同步当前天数: {0}", currentDay));
    } else {
        Log::Warning("[NPCScheduleManager] 未找到 TimeManager，回退到读取 JSON 存档模式...");
        LoadCurrentDay();
    }
    AssignNPCsToButtons();
}

void NPCScheduleManager::LoadCurrentDay() {
    // Set first, so that every early return below leaves day 1 in force.
    currentDay = 1;
    if (!Files::Exists(savePath)) {
        Log::Warning("存档文件不存在: " + savePath.string() + "，使用默认第1天");
        return;
    }
    Result<std::string> text = Files::ReadAll(savePath);
    // Starting as discarded lets a failed read and malformed JSON share one path: parse is told
    // not to throw and yields a discarded value, which is not an object.
    nlohmann::json save(nlohmann::json::value_t::discarded);
    if (text.Ok()) save = nlohmann::json::parse(text.Value(), nullptr, false);
    const nlohmann::json* day =
        save.is_object() && save.contains("currentDay") ? &save["currentDay"] : nullptr;
    if (!day || !day->is_number_integer()) {
        std::string why = !text.Ok()            ? text.Error()
                          : save.is_discarded() ? "not JSON"
                                                : "no whole-number currentDay";
        Log::Error("读取存档失败: " + why + "，使用默认第1天");
        return;
    }
    // Read as 64 bits and range-checked before narrowing, so that a huge number cannot wrap into a
    // valid day.
    std::int64_t read = day->get<std::int64_t>();
    if (read < 1 || read > NPCScheduleConfig::kDays) {
        Log::Warning(Format("存档中的天数 {0} 超出范围，使用第1天", read));
    } else {
        currentDay = static_cast<std::int32_t>(read);
    }
    Log::Info(Format("读取存档成功！当前是第 {0} 天", currentDay));
}

bool NPCScheduleManager::ButtonsAreReady() const {
    if (!scheduleConfig) {
        Log::Error("[NPCScheduleManager] 排班配置 scheduleConfig 未指定！");
        return false;
    }
    if (npcButtons.size() != kButtons) {
        Log::Error("按钮数组必须包含7个按钮！");
        return false;
    }
    return true;
}

void NPCScheduleManager::AssignNPCsToButtons() {
    if (!ButtonsAreReady()) return;
    DaySchedule* schedule = scheduleConfig->GetScheduleForDay(currentDay);
    if (!schedule || schedule->actorsOnDuty.empty()) {
        Log::Error(Format("第 {0} 天没有配置任何演员！", currentDay));
        return;
    }
    std::vector<std::shared_ptr<NPCActor>>& cast = schedule->actorsOnDuty;
    if (cast.size() < kButtons)
        Log::Error(
            Format("第 {0} 天的演员数量不足7个！当前只有 {1} 个演员。", currentDay, cast.size()));
    // The actors are shared with the schedule, so the flag is reset on the schedule's own objects,
    // including those who get no button.
    for (const auto& actor : cast) actor->hasInteractedToday = false;
    std::vector<std::shared_ptr<NPCActor>> pool = cast;
    // With every button present, five actors fill the first five buttons and the last two are
    // cleared; nine actors leave two without a button. A null button uses up no actor.
    for (std::size_t i = 0; i < kButtons; ++i) {
        NPCButtonInteraction* button = npcButtons[i].get();
        if (!button) {
            Log::Warning(Format("按钮索引 {0} 为空！", i));
        } else if (pool.empty()) {
            button->ClearActor();
            Log::Warning(Format("按钮 {0} 没有分配演员（演员不足）", i));
        } else {
            auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
            // Handed over before the erase, which invalidates the iterator.
            button->AssignActor(*drawn);
            pool.erase(drawn);
        }
    }
    Log::Info(Format("第 {0} 天的NPC分配完成！", currentDay));
}

// Keeps currentDay; the new draw also resets the interaction flags.
void NPCScheduleManager::ReassignNPCs() {
    AssignNPCsToButtons();
}

}  // namespace satchel
