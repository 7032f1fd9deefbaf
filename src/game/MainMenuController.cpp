/*
 * Prepares the main menu and starts or continues a run. Start settles the three file paths first,
 * because the later steps read them, then logs the opening, examines the save and sets the
 * continue button. A save whose location is not 1 goes to RecordUnsafeEvent, which asks CauseOf
 * for a cause and appends the event to a record file. The save's location is then rewritten to 1,
 * so the next opening does not count the same ending again.
 */
#include "src/game/MainMenuController.h"

#include <regex>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DateTime.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/RotatedFile.h"
#include "engine/ui/Button.h"
#include "src/game/MainMenuRecords.h"
#include "src/game/SaveManager.h"
#include "src/game/SceneJUMP.h"

namespace satchel {

namespace {

constexpr const char* HomeBaseScene = "BaseHomeAndWorldMap";

/// The record in the file, or an empty one when the file is missing or unreadable.
template <typename Record>
Record ReadOrEmpty(const std::string& path, std::string* failure = nullptr) {
    // A missing file is the normal first run and leaves `failure` untouched; only a file that
    // exists but cannot be read fills it.
    if (!Files::Exists(path)) return Record{};
    Result<Record> read = Json::ReadRecord<Record>(path);
    if (read.Ok()) return read.Value();
    if (failure) *failure = read.Error();
    return Record{};
}

/// The save text with its location member set back to the home base, every other byte kept.
std::string WithLocationAtHome(const std::string& saveText) {
    // Static, so the pattern is compiled once. Text replacement is used because SimpleSaveData
    // holds just three members, and writing it back would lose the rest of the save. A location of
    // 7 becomes 1.
    static const std::regex location(R"("currentLocationId":\s*\d+)");
    return std::regex_replace(saveText, location, "\"currentLocationId\": 1");
}

}  // namespace

void MainMenuController::Start() {
    if (SaveManager* saves = SaveManager::Instance.get()) {
        saveFilePath = saves->GetSaveFilePath();
    } else {
        saveFilePath = DataFolder::Current().PathOf("game-save.json").string();
        Log::Error("场景中找不到 SaveManager 实例！使用了默认路径检测。");
    }
    unsafeRecordPath = DataFolder::Current().PathOf("unsafe-save.json").string();
    activityLogPath = DataFolder::Current().PathOf("user_activity_log.json").string();
    RecordActivityTime();
    CheckForUnsafeEnding();
    if (loadGameButton) loadGameButton->interactable = Files::Exists(saveFilePath);
}

void MainMenuController::RecordActivityTime() const {
    std::string failure;
    PlayerActivityLog log = ReadOrEmpty<PlayerActivityLog>(activityLogPath, &failure);
    if (!failure.empty()) Log::Warning("读取活跃日志出错，将重建日志: " + failure);
    const DateTime now = DateTime::Now();
    const std::string stamp = now.Format(DateTime::StampFormat);
    // Both lists get their entry from the same `now`, so equal indexes describe the same opening.
    log.activityTimesStr.push_back(stamp);
    log.activityTimesTicks.push_back(now.Ticks());
    Status written = Json::WriteRecord(activityLogPath, log);
    if (written.Ok()) {
        Log::Info("[系统记录] 玩家活跃时间已记录: " + stamp);
    } else {
        Log::Error("写入活跃日志失败: " + written.Error());
    }
}

void MainMenuController::CheckForUnsafeEnding() const {
    if (!Files::Exists(saveFilePath)) return;
    Result<std::string> text = Files::ReadAll(saveFilePath);
    // A failed read is turned into a failed parse result, so the single check below covers both
    // steps.
    Result<SimpleSaveData> save =
        text.Ok() ? Json::ParseRecord<SimpleSaveData>(text.Value(), saveFilePath)
                  : Result<SimpleSaveData>(Failure{text.Error()});
    if (!save.Ok()) {
        Log::Error("处理不安全存档时发生严重错误: " + save.Error());
        return;
    }
    if (save.Value().currentLocationId == 1) return;
    Log::Info(Format("[系统推断] 检测到异常退出 (LocationID: {0})，正在分析原因...",
                     save.Value().currentLocationId));
    // A failure to write the record is logged inside and does not stop the reset below.
    RecordUnsafeEvent(save.Value());
    Status repaired = Files::WriteAll(saveFilePath, WithLocationAtHome(text.Value()));
    if (!repaired.Ok()) {
        Log::Error("处理不安全存档时发生严重错误: " + repaired.Error());
        return;
    }
    Log::Info("[系统修复] 已通过正则替换将 LocationID 重置为 1，其他存档数据完好无损。");
}

// Chooses the cause from two gaps. 20 minutes or more since the save gives ExternalCause. A
// shorter gap gives DeviceCause, unless the previous entry was DeviceCause too and its stored
// time, which is that run's save time, lies less than 20 minutes back. With a save 5 minutes old
// and a previous DeviceCause entry from 12 minutes ago the result is ExternalCause; from 30
// minutes ago it is DeviceCause.
std::string MainMenuController::CauseOf(double minutesSinceSave, const DateTime& now,
                                        const UnsafeSaveRecord& record) {
    if (minutesSinceSave >= DeviceCauseMinutes) return ExternalCause;
    if (record.failureReasons.empty() || record.failureReasons.back() != DeviceCause ||
        record.timestampHistory.empty()) {
        return DeviceCause;
    }
    const double minutesSinceLastEnding =
        (now - DateTime(record.timestampHistory.back())).TotalMinutes();
    if (minutesSinceLastEnding >= DeviceCauseMinutes) return DeviceCause;
    Log::Info("检测到频繁设备故障，系统修正判定为：外界原因 (疑似S/L行为)");
    return ExternalCause;
}

void MainMenuController::RecordUnsafeEvent(const SimpleSaveData& save) const {
    UnsafeSaveRecord record = ReadOrEmpty<UnsafeSaveRecord>(unsafeRecordPath);
    const DateTime now = DateTime::Now();
    const double interval = (now - DateTime(save.lastSaveTimeTicks)).TotalMinutes();
    // Must come before the lists below grow: CauseOf reads their last elements as the previous
    // ending and would otherwise compare this event with itself.
    const std::string cause = CauseOf(interval, now, record);
    record.unsafeSaveCount += 1;
    record.unsafeSaveTimes.push_back(save.lastSaveTimeStr);
    record.timestampHistory.push_back(save.lastSaveTimeTicks);
    record.failureReasons.push_back(cause);
    Status written = Json::WriteRecord(unsafeRecordPath, record);
    if (!written.Ok()) {
        Log::Error("处理不安全存档时发生严重错误: " + written.Error());
        return;
    }
    Log::Info(Format("[不安全记录] 次数:{0} | 间隔:{1:F1}分 | 判定:{2}", record.unsafeSaveCount,
                     interval, cause));
}

void MainMenuController::NewGame() {
    RotatedFile save(saveFilePath);
    if (save.Exists()) {
        // Older copies go too, so a damaged first save of the new run never falls back to
        // the old run.
        Status removed = save.Remove();
        if (!removed.Ok())
            Log::Error("[MainMenu] 删除旧存档失败: " + removed.Error());
        else
            Log::Info("已删除旧存档，开始新游戏。");
    }
    SceneManager::LoadScene(SceneJUMP::TeachSceneName);
}

void MainMenuController::LoadGame() {
    if (SaveManager* saves = SaveManager::Instance.get()) {
        // The target is the home base whatever the save says, in keeping with the reset in
        // CheckForUnsafeEnding.
        saves->LoadGameAndSwitchScene(HomeBaseScene);
    }
}

}  // namespace satchel
