/*
 * Nests a dialog out of widgets: a dimming image stretched over the parent, a centred panel on it
 * and a title on the panel, returned together for the caller to fill and toggle.
 */
#include "scenes/ModalPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/game/WidgetKit.h"

namespace satchel {

ModalPanel BuildModalPanel(const char* name, Transform* parent, Vec2 size, const char* title) {
    ModalPanel modal;
    RectTransform* backdrop = WidgetKit::Stretch(name, parent);
    Image* dim = backdrop->gameObject()->AddComponent<Image>();
    dim->color = Color::FromBytes(6, 8, 12, 190);
    dim->raycastTarget = true;
    modal.root = backdrop->gameObject();
    modal.panel =
        WidgetKit::Panel("Panel", backdrop, {WidgetKit::kCentre, {0, 0}, size})->rectTransform();
    // Measured up from the panel's bottom edge, so the row ends exactly one padding below the top.
    modal.title = WidgetKit::Title(
        "Title", modal.panel,
        WidgetKit::At({UiTheme::padding, size.y - UiTheme::padding - UiTheme::titleRow},
                      {size.x - 2 * UiTheme::padding, UiTheme::titleRow}),
        title);
    return modal;
}

}  // namespace satchel
