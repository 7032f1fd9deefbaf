#include "scenes/DrivingScene.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "scenes/SurfaceTextures.h"
#include "src/props/AutoTireManager.h"
#include "src/props/CameraFollow.h"
#include "src/props/CarBodyJounce.h"
#include "src/props/GroundScroller.h"
#include "src/props/MovingGroundTireMarks.h"
#include "src/props/ScrollingTire.h"
#include "src/props/TireMarksController.h"
#include "src/props/TweenCameraEffects.h"
#include "src/props/WheelSpinner.h"
#include "src/props/WingmanCarController.h"

namespace satchel {

namespace {

// A road tile of scale 8 is 80 units long: with two of them the road reaches past the fog.
constexpr float kTileScale = 8.0f;
constexpr float kTileLength = 10.0f * kTileScale;
constexpr float kWheelRadius = 0.38f;
const Color kDusk = Color::FromBytes(232, 150, 104);

MeshRenderer* Shape(PrimitiveType type, const char* name, Transform* parent, Vec3 at, Vec3 size,
                    Color color, Shading shading = Shading::Lit) {
    MeshRenderer* part = MeshRenderer::CreatePrimitive(type, name, parent);
    part->transform()->SetLocalPosition(at);
    part->transform()->SetLocalScale(size);
    part->SetSharedMaterial(Material::Create(color, shading));
    return part;
}

// One tile of road with its verges, lane dashes and roadside posts. The tile is scaled along
// z, so its parts are laid out in the tile's own units (a tenth of its length each).
void BuildRoadTile(Transform* road, float z) {
    auto* tile = GameObject::Create("RoadTile", road);
    tile->transform()->SetLocalScale({1, 1, kTileScale});
    tile->transform()->SetPosition({0, 0, z});
    tile->AddComponent<GroundScroller>();
    Transform* t = tile->transform();
    Shape(PrimitiveType::Plane, "Verge", t, {0, -0.02f, 0}, {90, 1, 10},
          Color::FromBytes(118, 136, 70));
    Shape(PrimitiveType::Plane, "Asphalt", t, {0, 0, 0}, {11, 1, 10}, Color::FromBytes(62, 62, 68));
    for (float side : {-5.2f, 5.2f})
        Shape(PrimitiveType::Plane, "EdgeLine", t, {side, 0.005f, 0}, {0.18f, 1, 10},
              Color::FromBytes(226, 222, 208));
    for (int dash = 0; dash < 8; ++dash) {
        float at = -5.0f + 0.625f + dash * 1.25f;
        Shape(PrimitiveType::Plane, "Dash", t, {0, 0.005f, at}, {0.16f, 1, 0.45f},
              Color::FromBytes(236, 200, 80));
    }
    for (int post = 0; post < 4; ++post) {
        float at = -5.0f + 1.25f + post * 2.5f;
        for (float side : {-7.5f, 7.5f}) {
            Shape(PrimitiveType::Cylinder, "Pole", t, {side, 0.9f, at}, {0.12f, 1.8f, 0.012f},
                  Color::FromBytes(92, 72, 56));
            Shape(PrimitiveType::Sphere, "Crown", t, {side, 2.4f, at}, {1.8f, 1.8f, 0.2f},
                  Color::FromBytes(64, 110, 62));
        }
    }
}

// A wheel pivot that turns about its x axis, holding a tyre whose axle runs along x.
Transform* BuildWheel(Transform* car, const char* name, Vec3 at) {
    static const auto tread = [] {
        auto material = Material::Create(Color::FromBytes(40, 40, 44));
        material->mainTexture = SurfaceTextures::Tread();
        material->mainTextureScale = {3, 1};
        return material;
    }();
    auto* wheel = GameObject::Create(name, car);
    wheel->transform()->SetLocalPosition(at);
    wheel->AddComponent<WheelSpinner>();
    auto* tyre = MeshRenderer::CreatePrimitive(PrimitiveType::Cylinder, "Tyre", wheel->transform());
    tyre->transform()->SetLocalEulerAngles({0, 0, 90});
    tyre->transform()->SetLocalScale({2 * kWheelRadius, 0.3f, 2 * kWheelRadius});
    tyre->SetSharedMaterial(tread);
    tyre->gameObject()->AddComponent<ScrollingTire>();
    // A hub cap with a bar across it, so that the turning shows.
    Shape(PrimitiveType::Cube, "Hub", wheel->transform(), {at.x > 0 ? 0.16f : -0.16f, 0, 0},
          {0.04f, 0.5f, 0.12f}, Color::FromBytes(200, 200, 196));
    return wheel->transform();
}

struct Car {
    Transform* root;
    Transform* body;
    std::vector<Ref<Transform>> wheels;
};

// A boxy estate car: body, cabin, glass, lights and four wheels.
Car BuildCar(Transform* convoy, const char* name, Color paint) {
    auto* root = GameObject::Create(name, convoy)->transform();
    auto* body = GameObject::Create("Body", root)->transform();
    body->SetLocalPosition({0, kWheelRadius, 0});
    body->gameObject()->AddComponent<CarBodyJounce>();
    Shape(PrimitiveType::Cube, "Chassis", body, {0, 0.35f, 0}, {1.9f, 0.6f, 4.2f}, paint);
    Shape(PrimitiveType::Cube, "Cabin", body, {0, 0.95f, -0.3f}, {1.7f, 0.65f, 2.4f}, paint);
    Color glass = Color::FromBytes(40, 52, 70);
    Shape(PrimitiveType::Cube, "Rear glass", body, {0, 0.97f, -1.51f}, {1.5f, 0.48f, 0.02f}, glass);
    Shape(PrimitiveType::Cube, "Side glass", body, {0, 0.97f, -0.3f}, {1.72f, 0.45f, 2.1f}, glass);
    for (float side : {-0.7f, 0.7f}) {
        Shape(PrimitiveType::Cube, "Tail light", body, {side, 0.45f, -2.11f}, {0.36f, 0.16f, 0.02f},
              Color::FromBytes(235, 40, 40), Shading::Unlit);
        Shape(PrimitiveType::Cube, "Head light", body, {side, 0.45f, 2.11f}, {0.36f, 0.16f, 0.02f},
              Color::FromBytes(255, 244, 200), Shading::Unlit);
    }
    Car car{root, body, {}};
    const struct {
        const char* name;
        Vec3 at;
    } wheels[] = {{"WheelFL", {-0.85f, kWheelRadius, 1.35f}},
                  {"WheelFR", {0.85f, kWheelRadius, 1.35f}},
                  {"WheelRL", {-0.85f, kWheelRadius, -1.35f}},
                  {"WheelRR", {0.85f, kWheelRadius, -1.35f}}};
    for (const auto& wheel : wheels)
        car.wheels.emplace_back(BuildWheel(root, wheel.name, wheel.at));
    return car;
}

std::shared_ptr<Material> TrackMaterial() {
    auto material = Material::Create(Color(0.1f, 0.1f, 0.1f, 0.55f), Shading::Unlit);
    material->mainTexture = SurfaceTextures::Tread();
    material->mainTextureScale = {6, 1};
    return material;
}

// A strip of tread marks lying under a wheel, its texture's u running along the road.
MeshRenderer* TrackStrip(Transform* parent, const char* name) {
    MeshRenderer* strip = MeshRenderer::CreatePrimitive(PrimitiveType::Plane, name, parent);
    strip->transform()->SetLocalScale({0.32f, 1, 3.0f});
    strip->SetSharedMaterial(TrackMaterial());
    return strip;
}

// The lead car's strips stay under it, scrolling at the road's pace.
void LayLeadTracks(const Car& lead) {
    auto* tracks = GameObject::Create("Tracks", lead.root)->AddComponent<TireMarksController>();
    for (const Ref<Transform>& wheel : lead.wheels) {
        MeshRenderer* strip = TrackStrip(tracks->transform(), "Track");
        Vec3 at = wheel->localPosition();
        strip->transform()->SetLocalPosition({at.x, 0.01f, at.z - 1.2f});
        strip->transform()->SetLocalEulerAngles({0, 90, 0});
        strip->transform()->SetLocalScale({3.0f, 1, 0.32f});
    }
    tracks->AutoFindTracks();
}

// The second car lays strips under its wheels that follow their turning, and draws two trails
// that slide back with the road, so its drifting shows on the asphalt.
void LayWingmanTracks(const Car& wingman, GroundScroller* road) {
    auto* tracks = GameObject::Create("Tracks", wingman.root)->AddComponent<AutoTireManager>();
    tracks->allWheels = wingman.wheels;
    tracks->localOffset = {0, -kWheelRadius + 0.01f, -1.2f};
    tracks->trackTemplate = Template("TrackStrip", [](Transform* parent) {
        MeshRenderer* strip = TrackStrip(parent, "Track");
        strip->transform()->SetLocalScale({3.0f, 1, 0.32f});
        return strip->gameObject();
    });
    for (size_t rear : {2u, 3u}) {
        auto* trail = GameObject::Create("Trail", wingman.root->parent());
        auto* line = trail->AddComponent<LineRenderer>();
        line->SetWidth(0.26f);
        line->startColor = Color(0.08f, 0.08f, 0.08f, 0.6f);
        line->endColor = Color(0.08f, 0.08f, 0.08f, 0.0f);
        auto* marks = trail->AddComponent<MovingGroundTireMarks>();
        marks->wheelTransform = wingman.wheels[rear];
        marks->groundScroller = road;
        marks->trackHeight = 0.0f;
    }
}

void BuildChaseCamera(const Car& lead) {
    auto* rig = GameObject::Create("CameraRig");
    rig->transform()->SetPosition({3.5f, 3.2f, -9.5f});
    rig->AddComponent<CameraFollow>()->target = lead.root;
    auto* eye = GameObject::Create("Main Camera", rig->transform());
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 55.0f;
    camera->farClipPlane = 160.0f;
    camera->depth = 2.0f;  // over any other camera left from play
    camera->backgroundColor = kDusk;
    // The camera looks at a point beside the lead car's body, so it jolts with the car and
    // both cars stand right of the middle, clear of the main menu's card on the left.
    auto* lookAt = GameObject::Create("LookPoint", lead.body)->transform();
    lookAt->SetLocalPosition({-6.5f, 0.4f, 3.0f});
    auto* effects = eye->AddComponent<TweenCameraEffects>();
    effects->target = lookAt;
    effects->shakeStrength = 0.04f;
}

}  // namespace

void BuildDrivingBackdrop() {
    auto* road = GameObject::Create("Road")->transform();
    BuildRoadTile(road, 0.0f);
    BuildRoadTile(road, kTileLength);
    auto* scroller = road->GetChild(0)->gameObject()->GetComponent<GroundScroller>();
    auto* convoy = GameObject::Create("Convoy")->transform();
    Car lead = BuildCar(convoy, "LeadCar", Color::FromBytes(196, 72, 52));
    lead.root->SetLocalPosition({2.4f, 0, 0});
    LayLeadTracks(lead);
    Car wingman = BuildCar(convoy, "WingmanCar", Color::FromBytes(70, 112, 160));
    auto* drift = wingman.root->gameObject()->AddComponent<WingmanCarController>();
    drift->baseOffset = {-2.4f, 0, 3.0f};
    drift->moveRangeX = 1.6f;
    drift->moveRangeZ = 9.0f;
    LayWingmanTracks(wingman, scroller);
    BuildChaseCamera(lead);
}

void BuildDrivingScene() {
    RenderSettings& light = RenderSettings::current();
    light.sunDirection = Vec3{-0.4f, -0.6f, 0.7f};
    light.sunColor = Color::FromBytes(255, 214, 170);
    light.skyLight = Color::FromBytes(170, 150, 160);
    light.groundLight = Color::FromBytes(90, 80, 60);
    light.fogColor = kDusk;
    light.fogDensity = 0.018f;
    BuildDrivingBackdrop();
}

}  // namespace satchel
