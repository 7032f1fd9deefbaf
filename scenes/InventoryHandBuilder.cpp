/*
 * Assembles the interactive half of the backpack from widgets and components, then wires them to
 * each other by raw pointers and callbacks. One inventory controller sits at the centre: the
 * grids, the rotate zone and the player all receive a pointer to it, so it is built before them.
 * The tooltip and the drag highlight live on the tooltip layer, while the value label and the two
 * drop zones go in the backpack's side area. The components do the work at run time; what stays
 * behind here is a set of callbacks for mask clicks, reloading, the backpack button and scene
 * loads.
 */
#include "scenes/InventoryHandBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/PlayerCanvasBuilder.h"
#include "src/content/GameContent.h"
#include "src/game/PlayerCanvas.h"
#include "src/game/WidgetKit.h"
#include "src/inventory/GlobalClickDetector.h"
#include "src/inventory/GridInteract.h"
#include "src/inventory/InventoryController.h"
#include "src/inventory/InventoryHighlight.h"
#include "src/inventory/InventoryItem.h"
#include "src/inventory/InventoryItemTemplate.h"
#include "src/inventory/InventoryValueCalculator.h"
#include "src/inventory/ItemGrid.h"
#include "src/inventory/ItemTooltip.h"
#include "src/inventory/RotateZone.h"
#include "src/inventory/SellZone.h"
#include "src/inventory/TooltipManager.h"
#include "src/player/PlayerController.h"

namespace satchel {

namespace {

using WidgetKit::At;
using WidgetKit::kTopLeft;

#ifdef NDEBUG
// NDEBUG, the macro that also turns off the standard assert, decides this flag, and its one use is
// to switch the controller's developer keys.
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

// Compared letter for letter with the scene's name, so renaming the scene without changing this
// would keep the sell zone hidden everywhere.
constexpr const char* kHomeBaseScene = "BaseHomeAndWorldMap";
constexpr float kTooltipWidth = 560.0f;
// Two buttons side by side take 480 of the tooltip's 560, which leaves 80 for the gap between them
// and the padding on both sides.
constexpr Vec2 kTooltipButton{240.0f, 96.0f};
constexpr float kZoneHeight = 120.0f;

// ---- drag and drop ----

InventoryController* BuildController(Transform* layer, const PlayerCanvasParts& parts) {
    RectTransform* hand = WidgetKit::Box("InventoryController", layer, At({}, {}));
    auto* highlight = hand->gameObject()->AddComponent<InventoryHighlight>();
    // The highlight starts with no size and an inactive object. Its anchors and pivot are all at
    // the centre, so it is placed and sized about its middle.
    Image* highlighter = WidgetKit::Fill("LandingHighlight", hand, At({}, {}), Color());
    highlighter->rectTransform()->SetAnchors(WidgetKit::kCentre, WidgetKit::kCentre);
    highlighter->rectTransform()->SetPivot(WidgetKit::kCentre);
    highlighter->gameObject()->SetActive(false);
    highlight->highlighter = highlighter->rectTransform();
    highlight->originalParent = hand;
    auto* controller = hand->gameObject()->AddComponent<InventoryController>();
    controller->inventoryHighlight = highlight;
    // An unchecked cast: the layer passed in must really be a RectTransform.
    controller->canvasTransform = static_cast<RectTransform*>(layer);
    controller->developerKeys = kDevelopmentBuild;
    controller->items = GameContent::Items().database.allItems;
    controller->itemTemplate = InventoryItemTemplate::Create();
    // The three grids share one controller, which lets a single drag run between them. Each
    // pointer is used without a test, so all three grids must already be built.
    for (ItemGrid* grid : {parts.weaponSlot, parts.chestRig, parts.pack})
        grid->gameObject()->AddComponent<GridInteract>()->inventoryController = controller;
    return controller;
}

// ---- the tooltip ----

// Presses outside the backpack close the tooltip; presses on items still reach them, so a
// second item's tooltip opens with one tap.
GameObject* BuildTooltipMask(const PlayerCanvas& canvas) {
    Transform* panel = canvas.backpackPanel->transform();
    Image* mask =
        WidgetKit::Fill("TooltipMask", panel->parent(), At({}, {}), Color(0.0f, 0.0f, 0.0f, 0.3f));
    // Anchors in opposite corners with a zero size delta stretch the mask over its whole parent,
    // whatever size that takes later.
    mask->rectTransform()->SetAnchors(WidgetKit::kBottomLeft, WidgetKit::kTopRight);
    mask->rectTransform()->SetSizeDelta({});
    mask->raycastTarget = true;
    // Takes the panel's place among the siblings, so the panel comes just after the mask and is
    // drawn over it. With the panel at index 3, the mask becomes 3 and the panel 4.
    mask->transform()->SetSiblingIndex(panel->GetSiblingIndex());
    // The manager is looked up at the moment of the click, not captured, so the mask can be built
    // before the manager exists, as happens here.
    mask->gameObject()->AddComponent<GlobalClickDetector>()->onGlobalClick = [] {
        if (TooltipManager::Instance) TooltipManager::Instance->HideTooltip();
    };
    mask->gameObject()->SetActive(false);
    return mask->gameObject();
}

Text* TooltipLine(const char* name, Transform* panel, const TextStyle& style) {
    // The height of one text line is only a starting value; the tooltip's vertical layout sets the
    // real one once the words wrap.
    Text* line = WidgetKit::Label(name, panel, At({}, {kTooltipWidth, style.size}), "", style);
    line->SetWrap(true);
    return line;
}

Transform* TooltipButtons(Transform* panel, ItemTooltip& tooltip) {
    RectTransform* row =
        WidgetKit::Box("Buttons", panel, At({}, {kTooltipWidth, kTooltipButton.y}));
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = UiTheme::gap;
    // With width and height left uncontrolled, the buttons keep their own 240 by 96 instead of
    // being resized by the row.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    tooltip.useButton = WidgetKit::TextButton("TooltipUseButton", row, At({}, kTooltipButton),
                                              "使用", UiTheme::panelButton);
    tooltip.sellButton = WidgetKit::TextButton("TooltipSellButton", row, At({}, kTooltipButton),
                                               "出售", UiTheme::primaryButton);
    return row;
}

// A panel whose height follows its words: name, description, value and the two buttons.
TooltipManager* BuildTooltip(Transform* layer, const PlayerCanvas& canvas,
                             PlayerController& player) {
    // The 300 is a provisional height, which the content size fitter below replaces with the
    // preferred height of the rows.
    Image* face = WidgetKit::Fill("ItemTooltip", layer, {kTopLeft, {}, {kTooltipWidth, 300.0f}},
                                  UiTheme::panel);
    face->raycastTarget = true;
    Transform* panel = face->transform();
    WidgetKit::EdgeRim(panel, UiTheme::rimWidth, UiTheme::rim);
    // The rim is a child of the panel too; unless ignored, the vertical layout would stack it as
    // another row. The lookup depends on the child being named "Rim".
    panel->Find("Rim")->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    auto* layout = face->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {UiTheme::padding, UiTheme::padding, UiTheme::padding, UiTheme::padding};
    layout->spacing = UiTheme::gap;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandHeight = false;
    face->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;

    auto* tooltip = face->gameObject()->AddComponent<ItemTooltip>();
    tooltip->nameText = TooltipLine("Name", panel, UiTheme::title);
    tooltip->descriptionText = TooltipLine("Description", panel, UiTheme::label);
    tooltip->valueText = TooltipLine("Value", panel, {UiTheme::label.size, UiTheme::accent, true});
    TooltipButtons(panel, *tooltip);
    tooltip->maskBackground = BuildTooltipMask(canvas);
    // The callback keeps a Ref and tests it on each call, so a reload with an empty reference does
    // nothing.
    Ref<PlayerController> avatar = &player;
    tooltip->reloadWithItem = [avatar](InventoryItem& box) {
        if (avatar) avatar->ReloadWithItem(&box);
    };

    auto* manager = face->gameObject()->AddComponent<TooltipManager>();
    manager->tooltip = tooltip;
    return manager;
}

// ---- beside the grids ----

InventoryValueCalculator* BuildValueDisplay(Transform* side, const PlayerCanvasParts& parts) {
    // The size is read once, at build time, so the side area must already have its final width
    // here.
    Vec2 size = static_cast<RectTransform*>(side)->rect().size();
    Text* label = WidgetKit::Label("BackpackValue", side,
                                   {kTopLeft, {}, {size.x, UiTheme::label.size * 2.6f}}, "",
                                   {UiTheme::label.size, UiTheme::accent, true});
    label->SetWrap(true);
    auto* value = label->gameObject()->AddComponent<InventoryValueCalculator>();
    value->backpackGrids = {parts.chestRig, parts.pack, parts.weaponSlot};
    value->totalValueText = label;
    // Opening the backpack by its button forces a fresh total.
    parts.canvas->backpackButton->onClick.Subscribe(*value, [value] { value->ForceRefreshUI(); });
    return value;
}

// A zone: a tinted well with a symbol and a caption.
Image* Zone(const char* name, Transform* side, float bottom, const char* symbol,
            const char* caption, Color tint) {
    Vec2 size{static_cast<RectTransform*>(side)->rect().width, kZoneHeight};
    Image* zone = WidgetKit::Fill(name, side, At({0, bottom}, size), tint);
    zone->raycastTarget = true;
    WidgetKit::Rim(zone->transform(), size, 2.0f, UiTheme::rim);
    // The zone is split by height: of 120, the symbol takes 48 to 120 and the caption 0 to about
    // 50, so their boxes overlap by a couple of units.
    WidgetKit::Label("Symbol", zone->transform(), At({0, size.y * 0.4f}, {size.x, size.y * 0.6f}),
                     symbol, {size.y * 0.4f, UiTheme::words, false}, TextAnchor::MiddleCenter);
    WidgetKit::Label("Caption", zone->transform(), At({}, {size.x, size.y * 0.42f}), caption,
                     UiTheme::caption, TextAnchor::MiddleCenter);
    return zone;
}

RotateZone* BuildRotateZone(Transform* side, InventoryController& controller) {
    // Sits above the sell zone, which fills 0 to 120 from the bottom; this one starts at 120 plus
    // the gap.
    Image* zone = Zone("RotateZone", side, kZoneHeight + UiTheme::gap, "⟳", "拖到这里旋转",
                       Color::FromBytes(40, 62, 96));
    auto* rotate = zone->gameObject()->AddComponent<RotateZone>();
    rotate->inventoryController = &controller;
    return rotate;
}

// Selling is done at home; elsewhere the zone is not there.
SellZone* BuildSellZone(Transform* side) {
    Image* zone = Zone("SellZone", side, 0.0f, "¥", "拖到这里出售", Color::FromBytes(72, 52, 30));
    auto* sell = zone->gameObject()->AddComponent<SellZone>();
    sell->highlightColor = Color::FromBytes(170, 60, 44);
    GameObject* shown = zone->gameObject();
    auto showAtHome = [shown](const Scene& scene) {
        shown->SetActive(scene.name == kHomeBaseScene);
    };
    // Run once by hand for the scene already active, since the subscription below only hears of
    // later loads.
    showAtHome(SceneManager::GetActiveScene());
    SceneManager::sceneLoaded().Subscribe(*sell, showAtHome);
    return sell;
}

}  // namespace

InventoryHandParts BuildInventoryHand(const PlayerCanvasParts& parts, PlayerController& player) {
    const PlayerCanvas& canvas = *parts.canvas;
    Transform* layer = canvas.tooltipLayer.get();
    Transform* side = canvas.backpackSideArea.get();
    InventoryHandParts hand;
    // The controller comes first because the rotate zone dereferences it, and because the tooltip,
    // added later to the same layer, is then drawn over the landing highlight.
    hand.controller = BuildController(layer, parts);
    hand.tooltips = BuildTooltip(layer, canvas, player);
    hand.value = BuildValueDisplay(side, parts);
    hand.rotateZone = BuildRotateZone(side, *hand.controller);
    hand.sellZone = BuildSellZone(side);
    player.inventoryController = hand.controller;
    return hand;
}

}  // namespace satchel
