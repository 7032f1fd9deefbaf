/*
 * Describes two shot effects as templates, each a name and a function that builds one object under
 * a given parent. Looks are set here; the trail gets no end points.
 */
#include "scenes/ShotEffects.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace satchel::ShotEffects {

Template Trail() {
    return Template("BulletTrail", [](Transform* parent) {
        GameObject* object = GameObject::Create("BulletTrail", parent);
        auto* line = object->AddComponent<LineRenderer>();
        line->startWidth = 0.025f;
        line->endWidth = 0.008f;
        line->startColor = Color(1.0f, 0.92f, 0.55f, 0.95f);
        line->endColor = Color(1.0f, 0.7f, 0.3f, 0.35f);
        return object;
    });
}

Template Impact() {
    // Created on the first call and shared by every spark, so changing this material recolours
    // them all. Being static, it needs no capture in the lambda.
    static const auto glow = Material::Create(Color(1.0f, 0.8f, 0.4f), Shading::Unlit);
    return Template("Impact", [](Transform* parent) {
        MeshRenderer* spark =
            MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, "Impact", parent);
        spark->SetSharedMaterial(glow);
        spark->transform()->SetLocalScale({0.05f, 0.05f, 0.05f});
        return spark->gameObject();
    });
}

}  // namespace satchel::ShotEffects
