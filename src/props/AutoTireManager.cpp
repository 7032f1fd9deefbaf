/*
 * Start lays the strips and records, in a binder, each wheel with its strip's material and last
 * roll angle. Update compares that angle with the current one and slides the texture by the
 * difference.
 */
#include "src/props/AutoTireManager.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace satchel {

void AutoTireManager::Start() {
    if (!trackTemplate) {
        Log::Error("哥们，你忘了把痕迹模板(Track Template)拖进来了！");
        return;
    }
    for (const Ref<Transform>& wheel : allWheels)
        if (wheel) LayTrack(*wheel);
    Log::Info(Format("生成完毕！自动为您生成了 {0} 条轮胎痕迹。", binders.size()));
}

void AutoTireManager::LayTrack(Transform& wheel) {
    GameObject* track = Instantiate(trackTemplate, transform());
    if (!track) return;
    track->name = "Track_" + wheel.name();
    track->SetActive(true);
    track->transform()->SetPosition(wheel.position() + localOffset);
    track->transform()->SetLocalRotation(Quat::identity());
    auto* renderer = track->GetComponent<MeshRenderer>();
    // A strip without a renderer stays in the scene but gets no binder, so it never scrolls.
    if (!renderer) return;
    // Has to precede sharedMaterial() below, which then yields this copy.
    renderer->material();  // its own copy, so that no other strip slides with it
    binders.push_back({&wheel, renderer->sharedMaterial(), WheelBinder::RollAngleOf(wheel)});
}

void AutoTireManager::Update() {
    constexpr float kStill = 0.001f;
    for (WheelBinder& binder : binders) {
        if (!binder.wheel) continue;
        float angle = WheelBinder::RollAngleOf(*binder.wheel);
        // The signed shortest way round: from 359 to 2 degrees gives 3, not -357.
        float turned = Mathf::DeltaAngle(binder.lastRotX, angle);
        binder.lastRotX = angle;
        if (std::fabs(turned) > kStill)
            binder.trackMat->mainTextureOffset +=
                scrollDirection * (turned * syncSensitivity * Time::deltaTime);
    }
}

}  // namespace satchel
