/*
 * Builds a wall calendar in world space out of primitives, with a day marker, a camera and a
 * caption, and hands its parts to DayPastSceneController. The sheets, the marker and the anchors
 * are children of one room object and share its local coordinates, in which cells lie one unit
 * apart and a smaller z is nearer the viewer. The controller gets its origin, first column and
 * last day from the same constants that lay out the sheets, so the two agree.
 */
#include "scenes/DayPastScene.h"

#include <array>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/WordTexture.h"
#include "src/base/DayPastSceneController.h"
#include "src/base/DayTransitionData.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

// February 2024, a leap year's February, began on a Thursday: weeks here start on Monday.
constexpr int kFirstWeekday = 3;
constexpr int kDaysInFebruary = 29;
constexpr int kWeekdays = 7;
constexpr std::array<const char*, kWeekdays> kWeekdayNames{"一", "二", "三", "四",
                                                           "五", "六", "日"};
// The grid's first cell, seen from the camera: the calendar is centred on the wall.
constexpr Vec3 kGridOrigin{-3.0f, 1.6f, 0.0f};
constexpr float kCell = 0.92f;
constexpr int kTexture = 128;

constexpr Rgba8 kPaper{246, 240, 226, 255};
constexpr Rgba8 kInk{44, 40, 36, 255};
constexpr Rgba8 kWeekendInk{186, 48, 40, 255};
constexpr Rgba8 kHeaderPaper{58, 70, 92, 255};
constexpr Rgba8 kHeaderInk{240, 228, 200, 255};

MeshRenderer* Block(PrimitiveType shape, const char* name, Transform* parent, Vec3 at, Vec3 size,
                    std::shared_ptr<Material> material) {
    MeshRenderer* block = MeshRenderer::CreatePrimitive(shape, name, parent);
    block->transform()->SetLocalPosition(at);
    block->transform()->SetLocalScale(size);
    block->SetSharedMaterial(std::move(material));
    return block;
}

/// A sheet of paper facing the camera with words on it.
void Sheet(const std::string& name, Transform* parent, Vec3 at, Vec2 size, const std::string& words,
           Rgba8 ink, Rgba8 paper, float textShare = 0.55f) {
    auto material = Material::Create(Color::white(), Shading::Unlit);
    // The texture keeps the sheet's proportions so that the words are not stretched: the month
    // title, 6.8 by 0.8, gets 1088 by 128 pixels, and its text share of 0.6 makes the words 76
    // pixels high.
    const int width = static_cast<int>(kTexture * size.x / size.y);
    material->mainTexture =
        WordTexture(words, width, kTexture, static_cast<int>(kTexture * textShare), ink, paper);
    Block(PrimitiveType::Quad, name.c_str(), parent, at, {size.x, size.y, 1}, material);
}

// Columns run right and rows down from the first cell. Negative rows lie above the grid and hold
// the headings: -1 the weekdays, -2 the month. CellAt(3, 0) has x 0, the middle of the seven
// columns.
Vec3 CellAt(int column, int row) {
    return kGridOrigin + Vec3{static_cast<float>(column), -static_cast<float>(row), 0};
}

void BuildWall(Transform* room) {
    // Depths are stacked by hand: the wall's face is at z 0.1, the board's at 0.03 and the sheets
    // hang at -0.01, so these faces do not share a plane and flicker.
    Block(PrimitiveType::Cube, "Wall", room, {0.5f, -0.5f, 0.35f}, {30, 16, 0.5f},
          Material::Create(Color::FromBytes(92, 78, 66)));
    // The calendar's board behind the sheets, and the binding along its top.
    Block(PrimitiveType::Cube, "Board", room, {0, 0.1f, 0.08f}, {7.6f, 8.0f, 0.1f},
          Material::Create(Color::FromBytes(208, 198, 176)));
    Block(PrimitiveType::Cube, "Binding", room, {0, 4.05f, 0.0f}, {7.8f, 0.18f, 0.2f},
          Material::Create(Color::FromBytes(60, 62, 70)));
}

void BuildFebruary(Transform* room) {
    Sheet("MonthTitle", room, CellAt(0, -2) + Vec3{3.0f, -0.3f, -0.01f}, {6.8f, 0.8f},
          "2024年 二月", kHeaderInk, kHeaderPaper, 0.6f);
    for (int column = 0; column < kWeekdays; ++column) {
        Sheet(std::string("Weekday") + kWeekdayNames[column], room,
              CellAt(column, -1) + Vec3{0, -0.22f, -0.01f}, {kCell, kCell * 0.5f},
              kWeekdayNames[column], column >= 5 ? kWeekendInk : kInk, kPaper, 0.7f);
    }
    // Rounds the leading blanks plus the days up to whole weeks: 3 + 29 + 6 is 38, divided by 7 is
    // 5, so 35 cells.
    const int cells = ((kFirstWeekday + kDaysInFebruary + kWeekdays - 1) / kWeekdays) * kWeekdays;
    for (int index = 0; index < cells; ++index) {
        // Index 0 gives day -2, index 3 is the 1st and index 31 the 29th. Cells outside the month
        // still get a sheet, darker and without words, so the grid has no holes; their names
        // simply count on, as in Day-2 or Day30.
        const int day = index - kFirstWeekday + 1;
        const int column = index % kWeekdays;
        const bool inMonth = day >= 1 && day <= kDaysInFebruary;
        Sheet(Format("Day{0}", day), room, CellAt(column, index / kWeekdays) + Vec3{0, 0, -0.01f},
              {kCell, kCell}, inMonth ? std::to_string(day) : std::string(),
              column >= 5 ? kWeekendInk : kInk, inMonth ? kPaper : Rgba8{222, 214, 198, 255});
    }
}

/// Every day after February lands on this sheet, the first of March beside the calendar.
Transform* BuildMarch(Transform* room) {
    // Works out at (6, -0.4): the March board begins at x 4.9, clear of the February one, which
    // ends at 3.8.
    const Vec3 at = CellAt(9, 2);
    Block(PrimitiveType::Cube, "MarchBoard", room, at + Vec3{0, 0.3f, 0.08f}, {2.2f, 2.8f, 0.1f},
          Material::Create(Color::FromBytes(208, 198, 176)));
    Sheet("MarchTitle", room, at + Vec3{0, 1.15f, -0.01f}, {2.0f, 0.6f}, "三月", kHeaderInk,
          kHeaderPaper, 0.7f);
    Sheet("March1", room, at + Vec3{0, 0, -0.01f}, {kCell * 1.6f, kCell * 1.6f}, "1", kInk, kPaper,
          0.6f);
    GameObject* anchor = GameObject::Create("NextMonthAnchor", room);
    anchor->transform()->SetLocalPosition(at);
    return anchor->transform();
}

/// A red frame around the day, standing just in front of the sheets.
GameObject* BuildMarker(Transform* room) {
    GameObject* marker = GameObject::Create("DayMarker", room);
    auto red = Material::Create(Color::FromBytes(214, 46, 38), Shading::Unlit);
    // The bars run along a square of side 0.98, a little outside the 0.92 sheet. The top and
    // bottom ones are longer by one bar's width, 1.05 in all, so that they close the corners.
    // Everything hangs on the marker object, so moving that moves the frame and the pin together.
    constexpr float kBar = 0.07f;
    constexpr float kSide = kCell + 0.06f;
    Transform* frame = marker->transform();
    Block(PrimitiveType::Cube, "Top", frame, {0, kSide / 2, -0.05f}, {kSide + kBar, kBar, 0.04f},
          red);
    Block(PrimitiveType::Cube, "Bottom", frame, {0, -kSide / 2, -0.05f},
          {kSide + kBar, kBar, 0.04f}, red);
    Block(PrimitiveType::Cube, "Left", frame, {-kSide / 2, 0, -0.05f}, {kBar, kSide, 0.04f}, red);
    Block(PrimitiveType::Cube, "Right", frame, {kSide / 2, 0, -0.05f}, {kBar, kSide, 0.04f}, red);
    Block(PrimitiveType::Sphere, "Pin", frame, {0, kSide / 2 + 0.08f, -0.1f}, {0.16f, 0.16f, 0.16f},
          Material::Create(Color::FromBytes(230, 190, 80)));
    return marker;
}

Camera* BuildCamera() {
    GameObject* object = GameObject::Create("CalendarCamera");
    auto* camera = object->AddComponent<Camera>();
    camera->fieldOfView = 50.0f;
    // Drawn after the avatar's eye, which the calendar covers completely.
    camera->depth = 5.0f;
    camera->backgroundColor = Color::FromBytes(40, 34, 30);
    return camera;
}

void BuildCaption() {
    Canvas* canvas = Canvas::Create("DayPastCanvas", 30);
    canvas->fitsSafeArea = true;
    constexpr Vec2 kSize{520, 110};
    Image* plate = WidgetKit::Panel("NewDayPlate", canvas->transform(),
                                    {{0.5f, 0.0f}, {0, UiTheme::screenMargin}, kSize});
    // DayTo is read once, while the scene is being built, so it has to be set before; a later
    // change does not reach the label.
    WidgetKit::Label("NewDay", plate->transform(), WidgetKit::At({0, 0}, kSize),
                     Format("第 {0} 天", DayTransitionData::DayTo).c_str(),
                     {64, UiTheme::accent, true}, TextAnchor::MiddleCenter);
}

void SetTheLight() {
    RenderSettings& light = RenderSettings::current();
    // Shines down and away from the viewer, onto the wall. The sheets and the marker's bars are
    // unlit and keep their own colours whatever is set here.
    light.sunDirection = Vec3{0.3f, -0.5f, 0.8f};
    light.sunColor = Color::FromBytes(255, 236, 206);
    light.skyLight = Color::FromBytes(150, 140, 130);
    light.groundLight = Color::FromBytes(80, 70, 60);
    light.fogDensity = 0.0f;
}

}  // namespace

void BuildDayPastScene() {
    SetTheLight();
    Transform* room = GameObject::Create("Calendar")->transform();
    BuildWall(room);
    BuildFebruary(room);
    auto* calendar = GameObject::Create("DayPastScene")->AddComponent<DayPastSceneController>();
    GameObject* origin = GameObject::Create("GridOriginAnchor", room);
    origin->transform()->SetLocalPosition(kGridOrigin);
    calendar->gridOriginAnchor = origin->transform();
    calendar->day1StartColumn = kFirstWeekday;
    calendar->finiteFebruaryLastDay = kDaysInFebruary;
    calendar->nextMonthAnchor = BuildMarch(room);
    calendar->dayMarker = BuildMarker(room);
    calendar->mainCamera = BuildCamera();
    BuildCaption();
}

}  // namespace satchel
