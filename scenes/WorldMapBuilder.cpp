/*
 * Fills a frame with a centred map picture, a marker for each destination whose scene is
 * registered, the cast and a rim. Markers are children of the picture, so they keep their place on
 * it whatever the frame's size, while the rim is anchored to the frame. A click on a marker goes
 * to the ExplorationTrigger on the same object, which is filled from the destination's data while
 * the map is built.
 */
#include "scenes/WorldMapBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/CastMapBuilder.h"
#include "src/base/ExplorationTrigger.h"
#include "src/content/GameContent.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

using WidgetKit::At;

// The picture drawn by tools/make-base-art.js, at the size it is shown.
constexpr const char* kMapPicture = "art/base/world-map.png";
constexpr Vec2 kMapSize{1440, 900};

constexpr Vec2 kMarker{240, 120};

// mapPoint holds fractions of the picture, so (0.25, 0.2) becomes the centre (360, 720).
void BuildMarker(Transform* map, const ExpeditionDestination& place) {
    // The picture's y runs down from its top; the canvas's runs up from the bottom.
    const Vec2 centre{place.mapPoint.x * kMapSize.x, (1.0f - place.mapPoint.y) * kMapSize.y};
    // The marker hangs below its point, with its top edge 70 units under it: the centre (360, 720)
    // gives the corner (240, 530) and a top edge at 650.
    const Vec2 corner = centre - Vec2{kMarker.x * 0.5f, kMarker.y + 70};
    Button* marker = WidgetKit::IconButton(
        (place.scene + "Destination").c_str(), map, At(corner, kMarker), "⚑", place.title.c_str(),
        place.highRisk ? UiTheme::fireButton : UiTheme::useButton);
    auto* trigger = marker->gameObject()->AddComponent<ExplorationTrigger>();
    trigger->sceneNameToLoad = place.scene;
    trigger->staminaCost = place.staminaCost;
    trigger->locationDescription = place.description;
    trigger->isHighRisk = place.highRisk;
    // The click handler captures a Ref, not the raw pointer, so it can test whether the trigger
    // still exists when the click comes.
    Ref<ExplorationTrigger> destination(trigger);
    marker->onClick.Subscribe(*marker, [destination] {
        if (destination) destination->TriggerExploration();
    });
}

/// A rim on a frame whose size follows the screen: four bars anchored to its edges.
void EdgeRim(Transform* frame, float width, Color color) {
    struct Edge {
        Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    // Top, bottom, left and right. Each bar is anchored along a whole edge and its offsets give
    // the thickness inward: with width 4, the top bar reaches from 4 units below the frame's top
    // to the top itself.
    const Edge edges[] = {{{0, 1}, {1, 1}, {0, -width}, {0, 0}},
                          {{0, 0}, {1, 0}, {0, 0}, {0, width}},
                          {{0, 0}, {0, 1}, {0, 0}, {width, 0}},
                          {{1, 0}, {1, 1}, {-width, 0}, {0, 0}}};
    for (const Edge& edge : edges) {
        Image* bar = WidgetKit::Fill("Rim", frame, At({}, {0, 0}), color);
        RectTransform* rect = bar->rectTransform();
        rect->SetAnchors(edge.anchorMin, edge.anchorMax);
        rect->SetOffsetMin(edge.offsetMin);
        rect->SetOffsetMax(edge.offsetMax);
    }
}

}  // namespace

void BuildWorldMap(RectTransform* frame) {
    frame->gameObject()->AddComponent<Image>()->color = UiTheme::cellWell;
    // The picture keeps its fixed size, so a smaller frame needs the mask to cut off what sticks
    // out.
    frame->gameObject()->AddComponent<RectMask>();
    Image* picture =
        WidgetKit::Fill("WorldMap", frame, {WidgetKit::kCentre, {0, 0}, kMapSize}, Color::white());
    picture->sprite = kMapPicture;
    for (const ExpeditionDestination& place : GameContent::Destinations().destinations) {
        if (SceneManager::IsRegistered(place.scene)) BuildMarker(picture->transform(), place);
    }
    AddCastToMap(frame, picture);
    EdgeRim(frame, 2 * UiTheme::rimWidth, UiTheme::rim);
}

}  // namespace satchel
