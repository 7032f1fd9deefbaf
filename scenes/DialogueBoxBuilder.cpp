/*
 * Builds the conversation layer once and hands back its presenter object switched off. A lookup by
 * name comes first, so a second call returns the object already made. Under the presenter goes one
 * stretched canvas that holds the shade, portrait slots, box, choices and backlog, added in that
 * order. The presenter is given its canvas group, choice template and backlog as fields, while the
 * shade and the box reach it the other way, by calling ContinueStory on a tap. The box must exist
 * before the backlog, whose opening button hangs on it.
 */
#include "scenes/DialogueBoxBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/content/GameContent.h"
#include "src/dialogue/BieShangWo.h"
#include "src/dialogue/DialogueBacklog.h"
#include "src/dialogue/InkDialogueManager.h"
#include "src/game/WidgetKit.h"

namespace satchel {

namespace {

using namespace WidgetKit;

// Both the name given to the presenter object and the key BuildDialogueBox searches for, so a
// second build is prevented only while the two uses share this text.
constexpr const char* kPresenterName = "Ink Dialogue Manager";
// Drawn over the player's interface, under nothing.
constexpr int kDialogueOrder = 40;
constexpr float kBoxHeight = 290.0f;
constexpr float kLineSize = 38.0f;
constexpr Vec2 kPortraitSize{300.0f, 375.0f};
constexpr Vec2 kChoiceSize{900.0f, 84.0f};
// Only sizes the choice column: five rows, each one button plus one gap.
constexpr int kMostChoicesShown = 5;

// A rectangle across the bottom of its parent, `inset` in from the sides and the bottom.
RectTransform* BottomBand(const char* name, Transform* parent, float height, float inset) {
    RectTransform* band = Box(name, parent, {kBottomLeft, {}, {}});
    // Anchored to both bottom corners, the band is as wide as its parent plus the size delta: an
    // inset of 20 in a parent 1000 wide gives 1000 - 40 = 960, centred by the pivot.
    band->SetAnchors({0, 0}, {1, 0});
    band->SetPivot({0.5f, 0});
    band->SetSizeDelta({-2 * inset, height});
    band->SetAnchoredPosition({0, inset});
    return band;
}

void BuildPortraitSlots(Transform* canvas) {
    RectTransform* slots = Stretch("Character Box", canvas);
    // Portraits stand 30 units below the box's top edge (margin + 290 - 30 = margin + 260), so
    // they overlap the box and no gap opens between the two.
    const float standOn = UiTheme::screenMargin + kBoxHeight - 30.0f;
    for (float across : {0.2f, 0.5f, 0.8f}) {
        RectTransform* slot = Box("Portrait", slots, {{across, 0}, {0, standOn}, kPortraitSize});
        // Once the pivot is at the bottom centre, the position is set again so that it places the
        // feet; a change of portrait height then moves the head and not the feet.
        slot->SetPivot({0.5f, 0});
        slot->SetAnchoredPosition({0, standOn});
        slot->gameObject()->AddComponent<Image>()->raycastTarget = false;
        slot->gameObject()->SetActive(false);
    }
}

// The plate is pinned by its own bottom-left corner to the box's top-left corner. At y -6 and 66
// high, it dips 6 units into the box and rises 60 above it.
Text* BuildNamePlate(Transform* box) {
    Image* plate = Panel("Character Name Box", box, {kTopLeft, {40, 0}, {320, 66}});
    plate->rectTransform()->SetPivot({0, 0});
    plate->rectTransform()->SetAnchoredPosition({40, -6});
    plate->color = UiTheme::panelInset;
    Text* name = Label("Text", plate->transform(), At({}, {320, 66}), "", UiTheme::heading,
                       TextAnchor::MiddleCenter);
    plate->gameObject()->SetActive(false);
    return name;
}

// A tap on the object continues the conversation.
void ContinueOnTap(GameObject* object, InkDialogueManager& presenter) {
    // The handler keeps a Ref and tests it on each tap, so a tap does nothing once the Ref is
    // empty.
    Ref<InkDialogueManager> self = &presenter;
    auto* tap = object->AddComponent<Button>();
    // Normal, highlighted and selected share one colour, so hovering, or staying selected after a
    // tap, does not change the look; a press does.
    tap->colors.normalColor = tap->colors.highlightedColor = tap->colors.selectedColor =
        Color::white();
    tap->colors.pressedColor = Color::FromBytes(235, 235, 235);
    tap->onClick.Subscribe(*tap, [self] {
        if (self) self->ContinueStory();
    });
}

// Dims the game behind the conversation and keeps its controls from being pressed.
void BuildShade(Transform* canvas, InkDialogueManager& presenter) {
    auto* shade = Stretch("Shade", canvas)->gameObject()->AddComponent<Image>();
    shade->color = Color::FromBytes(4, 6, 12, 150);
    // Taking raycasts serves both purposes: the shade catches presses meant for the controls
    // behind it, and its own button can be tapped to continue.
    shade->raycastTarget = true;
    ContinueOnTap(shade->gameObject(), presenter);
}

// The face image takes the taps for the whole box, which is why the text on it refuses raycasts.
// The box is returned so that the backlog's opening button can be attached to it.
RectTransform* BuildBox(Transform* canvas, InkDialogueManager& presenter) {
    RectTransform* box = BottomBand("Dialogue Box", canvas, kBoxHeight, UiTheme::screenMargin);
    auto* face = box->gameObject()->AddComponent<Image>();
    face->color = UiTheme::panel;
    face->raycastTarget = true;
    ContinueOnTap(box->gameObject(), presenter);
    RectTransform* words = Stretch("Text", box, UiTheme::padding);
    // Pulls the text in beyond the padding, by 60 more on the right and 22 more at the top, which
    // keeps it below the 6 units that the name plate and the backlog button dip into the box.
    words->SetOffsetMax({-UiTheme::padding - 60, -UiTheme::padding - 22});
    auto* line = words->gameObject()->AddComponent<Text>();
    line->SetFontSize(kLineSize);
    line->color = UiTheme::words;
    line->SetLineSpacing(1.15f);
    line->raycastTarget = false;
    Image* edge = Fill("TopEdge", box, {kTopLeft, {}, {}}, UiTheme::rim);
    // Anchored to both top corners with no extra width, the strip stays as wide as the box, and
    // its top pivot keeps it inside the edge.
    edge->rectTransform()->SetAnchors({0, 1}, {1, 1});
    edge->rectTransform()->SetPivot({0.5f, 1});
    edge->rectTransform()->SetSizeDelta({0, UiTheme::rimWidth});
    edge->rectTransform()->SetAnchoredPosition({0, 0});
    Label("Hint", box, {kBottomRight, {-UiTheme::padding, 12}, {420, 40}}, "点击或按空格继续 ▼",
          UiTheme::caption, TextAnchor::MiddleRight);
    BuildNamePlate(box);
    return box;
}

void BuildChoices(Transform* canvas, InkDialogueManager& presenter) {
    const float height = kMostChoicesShown * (kChoiceSize.y + UiTheme::gap);
    RectTransform* choices =
        Box("Choice Box", canvas, {kCentre, {0, 150}, {kChoiceSize.x, height}});
    auto* column = choices->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = UiTheme::gap;
    // Fewer than five choices gather at the bottom of the column. The layout neither controls nor
    // stretches heights, so the buttons keep their own 84 units.
    column->childAlignment = TextAnchor::LowerCenter;
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    // One recipe makes both the button placed in the column now and the template given to the
    // presenter, so the two agree in size and in child order.
    auto button = [](Transform* parent) {
        Button* made =
            TextButton("Choice Button", parent, At({}, kChoiceSize), "", UiTheme::panelButton);
        made->transform()->Find("Label")->SetAsFirstSibling();  // the words are the first child
        return made->gameObject();
    };
    button(choices);
    presenter.choiceButtonTemplate = Template("Choice Button", button);
    choices->gameObject()->SetActive(false);
}

DialogueBacklog* BuildBacklog(Transform* canvas, Transform* box) {
    const Vec2 size{1400, 820};
    Image* panel = Panel("Backlog", canvas, {kCentre, {0, 60}, size});
    Title("Title", panel->transform(),
          At({UiTheme::padding, size.y - UiTheme::titleRow - 4}, {600, UiTheme::titleRow}),
          "对话记录");
    // The view takes what the title row leaves: 1400 less two paddings across, and 820 less the
    // title row and two paddings in height.
    const Vec2 viewSize{size.x - 2 * UiTheme::padding,
                        size.y - UiTheme::titleRow - 2 * UiTheme::padding};
    Image* view = Fill("View", panel->transform(),
                       At({UiTheme::padding, UiTheme::padding}, viewSize), UiTheme::panelInset);
    view->raycastTarget = true;
    view->gameObject()->AddComponent<RectMask>();
    RectTransform* content = Box("Content", view->transform(), {kTopLeft, {}, {viewSize.x, 0}});
    // The content hangs from the view's top edge by a top pivot, so it grows downwards as text is
    // added. Its width is the view's less one gap on each side.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({-2 * UiTheme::gap, 0});
    content->SetAnchoredPosition({0, -UiTheme::gap});
    // The fitter shares its object with the history text, so the content's height, created as 0,
    // follows the text and gives the scroll view its length.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    auto* history = content->gameObject()->AddComponent<Text>();
    history->SetFontSize(UiTheme::label.size);
    history->color = UiTheme::words;
    history->SetLineSpacing(1.2f);
    history->SetVerticalOverflow(text::VerticalOverflow::Overflow);
    history->raycastTarget = false;
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    auto* backlog = panel->gameObject()->AddComponent<DialogueBacklog>();
    backlog->panel = panel->gameObject();
    backlog->historyText = history;
    backlog->scrollView = scroll;
    // One guarded toggle serves both buttons. The opening button sits on the dialogue box because
    // the panel starts switched off, and a button inside it could not be pressed then.
    Ref<DialogueBacklog> self = backlog;
    auto toggle = [self] {
        if (self) self->Toggle();
    };
    TextButton("BacklogCloseButton", panel->transform(),
               {kTopRight, {-UiTheme::padding, -UiTheme::padding + 0}, {160, 56}}, "关闭",
               UiTheme::panelButton, toggle);
    Button* open = TextButton("BacklogButton", box, {kTopRight, {-40, 0}, {160, 56}}, "记录",
                              UiTheme::panelButton, toggle, UiTheme::caption.size);
    // Moving the pivot to the bottom right stands the button on the box's top edge, level with the
    // name plate: 6 of its 56 units lie inside the box and 50 above.
    open->transform()->GetComponent<RectTransform>()->SetPivot({1, 0});
    open->transform()->GetComponent<RectTransform>()->SetAnchoredPosition({-40, -6});
    panel->gameObject()->SetActive(false);
    return backlog;
}

}  // namespace

GameObject* BuildDialogueBox() {
    // The search has to include inactive objects: the presenter is left switched off after the
    // build, so a search of active ones would miss it and a second layer would be built.
    if (GameObject* built = GameObject::FindIncludingInactive(kPresenterName)) return built;
    Canvas* layer = Canvas::Create("DialogueLayer", kDialogueOrder);
    layer->fitsSafeArea = true;
    layer->gameObject()->AddComponent<BieShangWo>();
    RectTransform* presenterRect = Stretch(kPresenterName, layer->transform());
    GameObject* presenterObject = presenterRect->gameObject();
    // Switched off before the presenter component is added, so that its fields and the widgets
    // beneath it are in place by the time it is first switched on.
    presenterObject->SetActive(false);
    auto* presenter = presenterObject->AddComponent<InkDialogueManager>();
    presenter->allExpressions = GameContent::Portraits();
    RectTransform* canvas = Stretch("UI Canvas", presenterObject->transform());
    presenter->canvasGroupDuiHuaKuang = canvas->gameObject()->AddComponent<CanvasGroup>();
    BuildShade(canvas, *presenter);
    BuildPortraitSlots(canvas);
    RectTransform* box = BuildBox(canvas, *presenter);
    BuildChoices(canvas, *presenter);
    presenter->backlog = BuildBacklog(canvas, box);
    return presenterObject;
}

}  // namespace satchel
