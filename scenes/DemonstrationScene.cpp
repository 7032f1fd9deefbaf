/*
 * Builds the title scene: a maze section as backdrop, seen by a main camera and by a second one
 * that looks straight down into a minimap corner, with a title card and a start button in front.
 * The character map kMaze drives the level: one pass over it raises walls and chests, another lays
 * the path markers and collects the points of the line through them. BuildMazeBackdrop makes
 * everything except the card, so it can also be used alone.
 */
#include "scenes/DemonstrationScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenArea.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

using WidgetKit::At;
using WidgetKit::Fill;
using WidgetKit::Label;

// The maze section on show, nearest row first: '#' wall, '.' corridor, 'C' a chest in a
// dead end, 'o' a cell of the lit path to the exit.
constexpr std::array<const char*, 13> kMaze = {
    "#######o#######",  //
    "#.....#o#.....#",  //
    "#.###.#o#.###.#",  //
    "#.#C#.#o..#...#",  //
    "#.#.#.###o#.###",  //
    "#...#...#o#...#",  //
    "###.###.#o###.#",  //
    "#C#...#..ooo#.#",  //
    "#.###.#####o#.#",  //
    "#.....#...#o..#",  //
    "#####.#.#.#o###",  //
    "#.......#..o..#",  //
    "###########o###",  //
};

constexpr Color kDusk = Color::FromBytes(22, 26, 38);
constexpr Color kPathGlow = Color::FromBytes(110, 230, 210);
constexpr Color kPanel = Color::FromBytes(12, 14, 22, 215);
constexpr float kWallHeight = 1.1f;
// The minimap's corner of the screen, as fractions of it.
// The minimap hangs in the top-right corner, whatever the screen's shape.
constexpr ScreenArea kMinimapArea{{1, 1}, {-48, -65}, {365, 367}};

// Column 7 is x 0, so the fifteen columns run from -7 to 7; rows run away from the main camera,
// from z 0 to 12. Each cell is one unit wide, and the result is its centre at floor level.
Vec3 CellCentre(int column, int row) {
    return {static_cast<float>(column) - 7.0f, 0.0f, static_cast<float>(row)};
}

// Square stone tiles with darker joints, repeated over the floor.
std::shared_ptr<Texture> FloorTiles() {
    constexpr int kSize = 64;
    PixelBuffer tiles(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Joints lie on the first pixel of each 32, which gives four tiles per texture and
            // joints that stay evenly spaced when it repeats.
            bool joint = x % 32 < 1 || y % 32 < 1;
            // A fixed pattern in place of random noise, worth 0 to 20. Pixel (1, 1) gives 20 % 11
            // = 9, so 18 and a tone of 183. The highest value, blue at 165 + 20 + 6 = 191, still
            // fits a byte.
            int speckle = ((x * 7 + y * 13) % 11) * 2;
            auto tone = static_cast<std::uint8_t>(joint ? 120 : 165 + speckle);
            tiles.Set(x, y, {tone, tone, static_cast<std::uint8_t>(tone + 6), 255});
        }
    }
    return std::make_shared<Texture>(std::move(tiles));
}

MeshRenderer* Block(PrimitiveType type, const std::shared_ptr<Material>& material, Vec3 position,
                    Vec3 scale, Transform* parent) {
    MeshRenderer* renderer = MeshRenderer::CreatePrimitive(type, "Block", parent);
    renderer->SetSharedMaterial(material);
    renderer->transform()->SetLocalPosition(position);
    renderer->transform()->SetLocalScale(scale);
    return renderer;
}

void BuildFloor(Transform* level) {
    MeshRenderer* floor = MeshRenderer::CreatePrimitive(PrimitiveType::Plane, "Floor", level);
    floor->transform()->SetLocalPosition({0, 0, 6});
    floor->transform()->SetLocalScale({40, 1, 40});
    Material& stone = floor->material();
    stone.color = Color::FromBytes(112, 100, 92);
    stone.mainTexture = FloorTiles();
    // Twenty repeats of a texture two tiles across make forty tiles along each side.
    stone.mainTextureScale = {20, 20};
}

void BuildChest(Vec3 at, Transform* level) {
    GameObject* chest = GameObject::Create("Chest", level);
    chest->transform()->SetLocalPosition(at);
    auto wood = Material::Create(Color::FromBytes(122, 74, 38));
    auto brass = Material::Create(Color::FromBytes(230, 186, 70));
    // Parts are placed from the chest's foot: the body, half a unit high, is centred at 0.25 to
    // stand on the floor, the brass band is 0.04 wider than the wood so that it shows all round,
    // and the latch sits on the face towards the main camera.
    Block(PrimitiveType::Cube, wood, {0, 0.25f, 0}, {0.7f, 0.5f, 0.5f}, chest->transform());
    Block(PrimitiveType::Cube, brass, {0, 0.42f, 0}, {0.74f, 0.06f, 0.54f}, chest->transform());
    Block(PrimitiveType::Cube, brass, {0, 0.3f, -0.26f}, {0.1f, 0.14f, 0.04f}, chest->transform());
}

void BuildWalls(Transform* level) {
    const std::array<std::shared_ptr<Material>, 3> stones = {
        Material::Create(Color::FromBytes(200, 172, 132)),
        Material::Create(Color::FromBytes(186, 162, 126)),
        Material::Create(Color::FromBytes(210, 182, 140)),
    };
    for (int row = 0; row < static_cast<int>(kMaze.size()); ++row) {
        // Runs to the string's terminating null, so the width is not written down anywhere.
        // Corridor and path cells build nothing here; BuildPath reads the map again for the path.
        for (int column = 0; kMaze[row][column]; ++column) {
            char cell = kMaze[row][column];
            Vec3 centre = CellCentre(column, row);
            if (cell == '#') {
                const auto& stone = stones[(row * 5 + column * 3) % stones.size()];
                Block(PrimitiveType::Cube, stone, centre + Vec3{0, kWallHeight / 2, 0},
                      {1, kWallHeight, 1}, level);
            } else if (cell == 'C') {
                BuildChest(centre, level);
            }
        }
    }
}

// Glowing markers on the way out and a line joining them, as the maze shows a found path.
void BuildPath(Transform* level) {
    auto glow = Material::Create(kPathGlow, Shading::Unlit);
    std::vector<Vec3> points;
    for (int row = 0; row < static_cast<int>(kMaze.size()); ++row) {
        for (int column = 0; kMaze[row][column]; ++column) {
            if (kMaze[row][column] != 'o') continue;
            Vec3 centre = CellCentre(column, row);
            Block(PrimitiveType::Sphere, glow, centre + Vec3{0, 0.12f, 0}, Vec3::one() * 0.16f,
                  level);
            points.push_back(centre + Vec3{0, 0.05f, 0});
        }
    }
    // The cells were listed row by row; walk them in path order instead.
    std::vector<Vec3> ordered = {points.front()};
    points.erase(points.begin());
    while (!points.empty()) {
        auto nearest = points.begin();
        for (auto it = points.begin(); it != points.end(); ++it) {
            if (Vec3::Distance(*it, ordered.back()) < Vec3::Distance(*nearest, ordered.back()))
                nearest = it;
        }
        ordered.push_back(*nearest);
        points.erase(nearest);
    }
    auto* line = GameObject::Create("PathLine", level)->AddComponent<LineRenderer>();
    line->SetPositions(ordered);
    line->SetWidth(0.07f);
    line->startColor = kPathGlow.WithAlpha(0.9f);
    line->endColor = kPathGlow.WithAlpha(0.35f);
}

void BuildCameras() {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    auto* camera = object->AddComponent<Camera>();
    camera->backgroundColor = kDusk;
    camera->fieldOfView = 45;
    object->transform()->SetPosition({-6.0f, 10.5f, -5.0f});
    // Aimed from the position just set, so the two calls have to stay in this order.
    object->transform()->LookAt({-2.6f, 0.0f, 5.2f});

    auto* minimap = GameObject::Create("MiNiMapCamera")->AddComponent<Camera>();
    minimap->depth = 1;
    minimap->screenArea = kMinimapArea;
    minimap->orthographic = true;
    // Half the height of the view: 14.4 units are seen, enough for the thirteen rows, with the
    // camera over their middle at z 6.
    minimap->orthographicSize = 7.2f;
    minimap->backgroundColor = Color::FromBytes(10, 12, 18);
    minimap->transform()->SetPosition({0, 20, 6});
    minimap->transform()->SetEulerAngles({90, 0, 0});
}

void BuildStartButton(Transform* panel) {
    WidgetKit::TextButton(
        "StartButton", panel, At({120, 250}, {440, 104}), "开始远征", UiTheme::primaryButton,
        [] {
            Log::Info("[Demonstration] 开始远征");
            SceneManager::LoadScene("Expedition01");
        },
        46);
}

// A thin frame around the minimap's corner of the screen.
void BuildMinimapFrame(Transform* canvas) {
    const float edge = 4.0f;
    // The frame reaches `edge` beyond the map on every side; the map hangs on its top-right.
    const Vec2 outline{2 * edge, 2 * edge};
    // The area hangs by its top-right corner, so the frame grows by 8 and shifts by 4 both ways:
    // size 373 by 375, offset (-44, -61). That leaves the same 4 on all sides; without the shift
    // the extra would go only left and down.
    Transform* frame = WidgetKit::Box(
        "MinimapFrame", canvas,
        {kMinimapArea.anchor, kMinimapArea.offset + outline * 0.5f, kMinimapArea.size + outline});
    WidgetKit::Rim(frame, kMinimapArea.size + outline, edge, UiTheme::accent);
    Label("MinimapCaption", frame, {WidgetKit::kBottomLeft, {0, -52}, {kMinimapArea.size.x, 40}},
          "迷宫地图", UiTheme::caption, TextAnchor::MiddleCenter);
}

void BuildTitleCard() {
    Canvas* titleCanvas = Canvas::Create("TitleCanvas");
    Transform* canvas = titleCanvas->transform();
    Transform* panel = Fill("Panel", canvas, At({0, 0}, {760, 1080}), kPanel)->transform();
    Fill("Accent", panel, At({756, 0}, {4, 1080}), UiTheme::accent.WithAlpha(0.8f));
    Label("Title", panel, At({108, 640}, {620, 300}), "背包", {210, UiTheme::accent, true});
    Label("Subtitle", panel, At({120, 560}, {600, 70}), "迷宫远征 · 三十天", {52, UiTheme::words});
    Text* pitch = Label("Pitch", panel, At({120, 420}, {540, 120}),
                        "深入迷宫，搜刮宝箱，击退怪物，在第三十天结束前满载而归。",
                        {34, UiTheme::quietWords});
    // At size 34 the text is wider than its box of 540 and breaks, so it starts at the top and
    // gets more room between lines.
    pitch->SetAlignment(TextAnchor::UpperLeft);
    pitch->SetLineSpacing(1.25f);
    BuildStartButton(panel);
    Label("Keys", panel, At({120, 60}, {600, 40}), "F11 全屏　·　F3 帧时间",
          {UiTheme::minimumTextSize, UiTheme::quietWords});
}

void SetTheLight() {
    RenderSettings& light = RenderSettings::current();
    light.sunDirection = Vec3{-0.55f, -0.7f, 0.45f};
    light.sunColor = Color::FromBytes(255, 226, 186);
    light.skyLight = Color::FromBytes(70, 82, 118);
    light.groundLight = Color::FromBytes(40, 34, 32);
    // The same colour as the main camera's background, so the far floor fades into it instead of
    // ending in a hard edge.
    light.fogColor = kDusk;
    light.fogDensity = 0.03f;
}

}  // namespace

void BuildMazeBackdrop() {
    SetTheLight();
    BuildCameras();
    Transform* level = GameObject::Create("Maze")->transform();
    BuildFloor(level);
    BuildWalls(level);
    BuildPath(level);
    Canvas* frameCanvas = Canvas::Create("MinimapFrameCanvas");
    frameCanvas->fitsSafeArea = true;  // the frame hangs on the safe area, as its camera
    BuildMinimapFrame(frameCanvas->transform());
}

void BuildDemonstrationScene() {
    BuildMazeBackdrop();
    BuildTitleCard();
}

}  // namespace satchel
