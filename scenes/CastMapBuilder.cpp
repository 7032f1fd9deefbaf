/*
 * Gives the map picture a pan-and-zoom controller and one card per character. Each card becomes a
 * child of the picture, so it travels with the map, and is handed to the schedule manager, which
 * lives on an object of its own outside the map.
 */
#include "scenes/CastMapBuilder.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/base/MapController.h"
#include "src/base/NPCButtonInteraction.h"
#include "src/base/NPCScheduleManager.h"
#include "src/content/GameContent.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

using WidgetKit::At;

constexpr Vec2 kCard{132, 165};
constexpr float kPlateHeight = 44.0f;
constexpr const char* kEmptyCard = "art/portraits/empty.png";

// Where the seven stand, as fractions of the picture from its top-left corner: around the
// camp, clear of the destinations' markers.
constexpr std::array<Vec2, NPCScheduleManager::kButtons> kPosts{{
    {0.10f, 0.62f},
    {0.28f, 0.70f},
    {0.46f, 0.56f},
    {0.62f, 0.76f},
    {0.82f, 0.60f},
    {0.18f, 0.90f},
    {0.92f, 0.88f},
}};

NPCButtonInteraction* BuildCharacterButton(Transform* map, Vec2 mapSize, Vec2 post, int number) {
    // Posts count down from the top while At places a lower-left corner, so y is flipped and half
    // a card is taken off. Post (0.10, 0.62) on a picture of 1000 by 500 gives the centre (100,
    // 190) and the corner (34, 107.5).
    const Vec2 centre{post.x * mapSize.x, (1.0f - post.y) * mapSize.y};
    const std::string name = "NPCButton" + std::to_string(number);
    Image* card = WidgetKit::Panel(name.c_str(), map, At(centre - kCard * 0.5f, kCard));
    Image* face = WidgetKit::Fill("Portrait", card->transform(),
                                  At({4, kPlateHeight}, {kCard.x - 8, kCard.y - kPlateHeight - 4}),
                                  Color::white());
    face->sprite = kEmptyCard;
    Text* label = WidgetKit::Label("Name", card->transform(), At({0, 0}, {kCard.x, kPlateHeight}),
                                   "空位", UiTheme::caption, TextAnchor::MiddleCenter);
    auto* button = card->gameObject()->AddComponent<NPCButtonInteraction>();
    button->buttonImage = face;
    button->actorNameText = label;
    button->defaultSprite = kEmptyCard;
    return button;
}

}  // namespace

void AddCastToMap(RectTransform* frame, Image* picture) {
    picture->raycastTarget = true;  // the map itself is dragged
    auto* map = picture->gameObject()->AddComponent<MapController>();
    map->boundaryRectTransform = frame;
    auto* schedule = GameObject::Create("NPCScheduleManager")->AddComponent<NPCScheduleManager>();
    schedule->scheduleConfig = GameContent::Schedule();
    // Read once: the posts become fixed positions, so the picture needs its final size before this
    // call.
    const Vec2 mapSize = picture->rectTransform()->sizeDelta();
    // kPosts is sized by the manager's kButtons, so the loop deals out exactly that many cards;
    // names count from 1, slots from 0.
    for (size_t i = 0; i < kPosts.size(); ++i)
        schedule->npcButtons[i] =
            BuildCharacterButton(picture->transform(), mapSize, kPosts[i], static_cast<int>(i) + 1);
}

}  // namespace satchel
