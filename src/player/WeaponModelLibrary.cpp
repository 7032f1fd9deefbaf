/*
 * Turns a row of proportions into a weapon model on demand. Find matches a name against the table
 * and returns a template whose builder refers to that row; running the builder assembles
 * primitives under a new root, then attaches the stats and the animator. Parts are placed relative
 * to the body block, which is centred on the root, so a new body size moves the barrel, grip,
 * stock and muzzle with it.
 */
#include "src/player/WeaponModelLibrary.h"

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "src/player/WeaponMotion.h"
#include "src/player/WeaponStats.h"

namespace satchel {

namespace {

/// Proportions of one model, in the holder's units (z forward, y up).
struct WeaponShape {
    std::string_view name;
    Vec3 bodySize;       // the receiver block
    float barrelLength;  // in front of the body
    float barrelWidth;
    float gripHeight;   // below the back of the body
    float stockLength;  // behind the body; 0 for none
    Color metal;
    Color furniture;  // grip and stock
    float recoilDistance;
};

constexpr std::array<WeaponShape, 6> kShapes = {{
    {"pistol",
     {0.05f, 0.07f, 0.18f},
     0.05f,
     0.03f,
     0.09f,
     0.0f,
     {0.22f, 0.23f, 0.25f},
     {0.12f, 0.12f, 0.13f},
     0.05f},
    {"revolver",
     {0.06f, 0.08f, 0.14f},
     0.12f,
     0.03f,
     0.1f,
     0.0f,
     {0.55f, 0.56f, 0.6f},
     {0.4f, 0.24f, 0.12f},
     0.07f},
    {"smg",
     {0.06f, 0.09f, 0.3f},
     0.1f,
     0.035f,
     0.1f,
     0.12f,
     {0.18f, 0.19f, 0.2f},
     {0.1f, 0.1f, 0.1f},
     0.04f},
    {"shotgun",
     {0.07f, 0.08f, 0.35f},
     0.35f,
     0.045f,
     0.1f,
     0.22f,
     {0.3f, 0.3f, 0.32f},
     {0.45f, 0.28f, 0.14f},
     0.1f},
    {"rifle",
     {0.06f, 0.1f, 0.4f},
     0.3f,
     0.035f,
     0.11f,
     0.24f,
     {0.2f, 0.22f, 0.18f},
     {0.3f, 0.25f, 0.15f},
     0.06f},
    {"sniper",
     {0.06f, 0.09f, 0.45f},
     0.5f,
     0.03f,
     0.1f,
     0.28f,
     {0.16f, 0.2f, 0.16f},
     {0.22f, 0.26f, 0.18f},
     0.09f},
}};

void AddPart(PrimitiveType type, const char* name, Transform* parent, Vec3 position, Vec3 size,
             Color color) {
    MeshRenderer* part = MeshRenderer::CreatePrimitive(type, name, parent);
    part->SetSharedMaterial(Material::Create(color));
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalScale(size);
}

// The caller gets stats with a muzzle point but no definition and no cartridges, so
// WeaponStats::Initialize has to run before the weapon can fire.
GameObject* BuildWeapon(const WeaponShape& shape, Transform* parent) {
    GameObject* root = GameObject::Create(std::string(shape.name) + "Model", parent);
    Transform* at = root->transform();
    const Vec3 body = shape.bodySize;
    AddPart(PrimitiveType::Cube, "Body", at, {0, 0, 0}, body, shape.metal);
    // The cylinder stands along y; lay it along z.
    MeshRenderer* barrel = MeshRenderer::CreatePrimitive(PrimitiveType::Cylinder, "Barrel", at);
    barrel->SetSharedMaterial(Material::Create(shape.metal * 0.8f));
    // Halfway between the body's front face and the muzzle: for the pistol (0.18 + 0.05) / 2 =
    // 0.115, between 0.09 and 0.14.
    barrel->transform()->SetLocalPosition({0, body.y * 0.2f, (body.z + shape.barrelLength) * 0.5f});
    barrel->transform()->SetLocalEulerAngles({90, 0, 0});
    // Scale applies before the rotation, so the length belongs in y although the barrel ends up
    // along z.
    barrel->transform()->SetLocalScale({shape.barrelWidth, shape.barrelLength, shape.barrelWidth});
    AddPart(PrimitiveType::Cube, "Grip", at,
            {0, -(body.y + shape.gripHeight) * 0.5f, -body.z * 0.3f},
            {body.x * 0.8f, shape.gripHeight, body.z * 0.22f}, shape.furniture);
    // The smg's stock is centred at -(0.3 + 0.12) / 2 = -0.21, so its front meets the body's back
    // at -0.15.
    if (shape.stockLength > 0.0f)
        AddPart(PrimitiveType::Cube, "Stock", at,
                {0, -body.y * 0.1f, -(body.z + shape.stockLength) * 0.5f},
                {body.x * 0.9f, body.y * 1.1f, shape.stockLength}, shape.furniture);
    GameObject* muzzle = GameObject::Create("Muzzle", at);
    muzzle->transform()->SetLocalPosition({0, body.y * 0.2f, body.z * 0.5f + shape.barrelLength});

    auto* stats = root->AddComponent<WeaponStats>();
    stats->muzzlePoint = muzzle->transform();
    // Only the recoil distance differs per weapon; the other motion values keep their defaults.
    // Controller() copies what it needs, so this local may go out of scope.
    WeaponMotion motion;
    motion.recoilDistance = shape.recoilDistance;
    root->AddComponent<Animator>()->controller = motion.Controller();
    return root;
}

}  // namespace

// The match is exact, and an unknown name gives no template. The lambda keeps a reference to the
// row, which stays valid because kShapes has static storage; a table local to the function would
// leave it dangling.
std::optional<Template> WeaponModelLibrary::Find(std::string_view name) {
    for (const WeaponShape& shape : kShapes) {
        if (shape.name == name)
            return Template(std::string(name),
                            [&shape](Transform* parent) { return BuildWeapon(shape, parent); });
    }
    return std::nullopt;
}

}  // namespace satchel
