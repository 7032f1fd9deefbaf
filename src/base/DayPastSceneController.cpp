/*
 * Plays the calendar animation between two days, then loads the scene named in DayTransitionData.
 * Start launches one coroutine, which reads the days and the mode from those statics, so they must
 * be written before this scene starts. It turns each day into a marker pose and a matching camera
 * pose and moves both objects between two pauses. A missing anchor is logged and leads straight to
 * the return scene.
 */
#include "src/base/DayPastSceneController.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/base/DayTransitionData.h"

namespace satchel {

DayPose DayPastSceneController::CalculateProceduralPose(std::int32_t day) const {
    // Cells count from zero, so with the defaults day 9 has index 8, which gives row 1, column 1
    // and an offset of (1, -1, 0). Days below 1 land on day 1's cell. daysPerRow must not be zero.
    const std::int32_t index = day1StartColumn + std::max(day - 1, 0);
    const std::int32_t row = index / daysPerRow;
    const std::int32_t column = index - row * daysPerRow;
    const Vec3 offset =
        horizontalStep * static_cast<float>(column) + verticalStep * static_cast<float>(row);
    const Quat rotation = gridOriginAnchor->rotation();
    return {gridOriginAnchor->position() + rotation * offset, rotation};
}

DayPose DayPastSceneController::GetDayPose(std::int32_t day) const {
    if (DayTransitionData::IsEndlessMode || day <= finiteFebruaryLastDay) {
        return CalculateProceduralPose(day);
    }
    Log::Info(
        Format("有限模式：Day {0} 已超出二月最后一天 ({1})，切换到 'nextMonthAnchor' (三月)。", day,
               finiteFebruaryLastDay));
    // nextMonthAnchor must be set by this point; PlayDayTransition checks it before asking for any
    // pose.
    return {nextMonthAnchor->position(), nextMonthAnchor->rotation()};
}

DayPose DayPastSceneController::CameraPoseFor(const DayPose& marker) const {
    // The offset turns with the marker, so the default (0, 1, -5) puts the camera one unit up and
    // five back in the marker's own frame.
    const Vec3 camera = marker.position + marker.rotation * cameraLocalOffset;
    return {camera, Quat::LookRotation(marker.position - camera, marker.rotation * Vec3::up())};
}

void DayPastSceneController::Start() {
    if (!mainCamera) mainCamera = Camera::main();
    if (dayMarker) dayMarker->SetActive(false);
    StartRoutine(PlayDayTransition());
}

Routine DayPastSceneController::PlayDayTransition() {
    const std::int32_t from = DayTransitionData::DayFrom;
    const std::int32_t to = DayTransitionData::DayTo;
    // Copied before the first wait, so a later write to the static cannot redirect this run.
    const std::string returnScene = DayTransitionData::SceneToReturnTo;
    if (!gridOriginAnchor) {
        Log::Error("[DayPastScene] 'Grid Origin Anchor' 未设置，无法计算日期位置。");
        SceneManager::LoadScene(returnScene);
        co_return;
    }
    if (!DayTransitionData::IsEndlessMode && !nextMonthAnchor &&
        (from >= finiteFebruaryLastDay || to >= finiteFebruaryLastDay)) {
        Log::Error(
            "[DayPastScene] 'Next Month Anchor' (三月锚点) 未设置! "
            "无法在有限模式下跳转到下一个月。");
        SceneManager::LoadScene(returnScene);
        co_return;
    }
    const DayPose start = GetDayPose(from);
    const DayPose end = GetDayPose(to);
    const DayPose cameraStart = CameraPoseFor(start);
    const DayPose cameraEnd = CameraPoseFor(end);
    Transform* camera = mainCamera ? mainCamera->transform() : nullptr;
    Transform* marker = dayMarker ? dayMarker->transform() : nullptr;
    if (camera) camera->SetPositionAndRotation(cameraStart.position, cameraStart.rotation);
    if (marker) {
        marker->SetPositionAndRotation(start.position, start.rotation);
        dayMarker->SetActive(true);
    }
    co_await Seconds(lookDuration);
    Log::Info(Format("[DayPastScene] 开始 3D 动画: 从 Day {0} 移动到 Day {1} (无尽模式: {2})", from,
                     to, DayTransitionData::IsEndlessMode ? "True" : "False"));
    if (camera) {
        Tweens::Move(camera, cameraEnd.position, moveDuration).SetEase(moveEase);
        Tweens::Rotate(camera, cameraEnd.rotation, moveDuration).SetEase(moveEase);
    }
    if (marker) {
        Tweens::Move(marker, end.position, moveDuration).SetEase(moveEase);
        Tweens::Rotate(marker, end.rotation, moveDuration).SetEase(moveEase);
    }
    // The tweens run on their own, so this wait must last as long as they do or the scene would
    // change in mid-move.
    co_await Seconds(moveDuration);
    co_await Seconds(lookDuration);
    Log::Info("[DayPastScene] 动画播放完毕，返回场景: " + returnScene);
    SceneManager::LoadScene(returnScene);
}

}  // namespace satchel
