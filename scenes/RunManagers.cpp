/*
 * Creates the long-lived objects of a run and skips those that already exist, so scene builders
 * can call these functions again without making duplicates. The guard is each class's static
 * `Instance`: null means build, anything else leaves the existing object and its settings
 * untouched. Links and settings are filled in straight after a component is added, so they are not
 * yet there while `AddComponent` runs.
 */
#include "scenes/RunManagers.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/QuestCardTemplate.h"
#include "src/base/DailyQuestManager.h"
#include "src/base/TimeManager.h"
#include "src/content/GameContent.h"
#include "src/game/LevelLoader.h"
#include "src/game/PlayerStats.h"
#include "src/game/SaveManager.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

using WidgetKit::At;
using WidgetKit::kCentre;

// Scenes that play between two moments of the run and must neither save nor move the player.
const std::vector<std::string>& Cutscenes() {
    static const std::vector<std::string> names{TimeManager::DayPastSceneName};
    return names;
}

// The slider takes no input and serves as a gauge. Its fill is created with zero size inside
// `FillArea`, and `fillRect` then hands it to the slider.
Slider* BuildLoadingBar(Transform* parent) {
    constexpr Vec2 kSize{900, 36};
    Image* track =
        WidgetKit::Fill("LoadingBar", parent, {kCentre, {0, -60}, kSize}, UiTheme::cellWell);
    WidgetKit::Rim(track->transform(), kSize, 2.0f, UiTheme::rim);
    RectTransform* area = WidgetKit::Stretch("FillArea", track->transform(), 5.0f);
    Image* fill = WidgetKit::Fill("Fill", area, At({}, {0, 0}), UiTheme::accent);
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill->rectTransform();
    slider->interactable = false;
    return slider;
}

}  // namespace

void BuildRunManagers() {
    // Each manager is tested on its own, so a partly present set is completed rather than rebuilt.
    if (!PlayerStats::Instance) GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    // The day counter before the save game: the save manager listens to its save requests.
    if (!TimeManager::Instance) GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    if (!SaveManager::Instance) {
        auto* saves = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        saves->cutsceneSceneNames = Cutscenes();
    }
}

void BuildQuestManager() {
    if (DailyQuestManager::Instance) return;
    auto* quests = GameObject::Create("DailyQuestManager")->AddComponent<DailyQuestManager>();
    quests->easyQuestPool = GameContent::Quests().easy;
    quests->hardQuestPool = GameContent::Quests().hard;
    quests->questUITemplate = QuestCardTemplate();
}

void BuildLoadingScreen() {
    if (LevelLoader::Instance) return;
    Canvas* canvas = Canvas::Create("LoadingCanvas", 50);
    // The panel, the bar and the loader all hang from this one object, so keeping it across scene
    // loads keeps the loader's pointers to them valid.
    DontDestroyOnLoad(canvas->gameObject());
    RectTransform* panel = WidgetKit::Stretch("LoadingPanel", canvas->transform());
    Image* face = panel->gameObject()->AddComponent<Image>();
    face->color = UiTheme::panel;
    // While shown, the face catches the pointer, so clicks do not reach the widgets beneath it.
    face->raycastTarget = true;
    WidgetKit::Label("Title", panel, {kCentre, {0, 40}, {900, 80}}, "正在前往…", UiTheme::title,
                     TextAnchor::MiddleCenter);
    WidgetKit::Label("Hint", panel, {kCentre, {0, -140}, {1200, 60}},
                     "迷宫每天都在变化，出发前记得检查背包。", UiTheme::caption,
                     TextAnchor::MiddleCenter);
    // The loader sits on the canvas object and not on the panel it controls, so hiding the panel
    // does not switch off the loader's own object.
    auto* loader = canvas->gameObject()->AddComponent<LevelLoader>();
    loader->loadingPanel = panel->gameObject();
    loader->slider = BuildLoadingBar(panel);
}

}  // namespace satchel
