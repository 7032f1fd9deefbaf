#pragma once
// The home safe box: a panel with one grid and four pages, each kept in its own file.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace satchel {

class Button;
class CanvasGroup;
class GameObject;
class ItemGrid;

/// Opens the safe box on the page last shown, switches pages (saving the page it leaves and
/// loading the one it enters) and closes with an animation after saving the current page.
class HomeSafeBoxManager : public Component {
public:
    /// How the panel leaves the screen.
    enum class CloseAnimType : std::int32_t { None = 0, FlyUp = 1, ScaleZero = 2, FadeOnly = 3 };
    /// Pages of the safe box.
    static constexpr std::int32_t totalPages = 4;

    CloseAnimType closeAnimation = CloseAnimType::FlyUp;
    /// Seconds of the closing animation.
    float animDuration = 0.5f;
    /// Canvas units the panel rises when flying up.
    float flyDistance = 800.0f;
    /// The panel's resting local position and scale, taken at start.
    Vec3 initialLocalPos;
    Vec3 initialScale{1, 1, 1};
    /// Fades the panel; taken or added at start.
    Ref<CanvasGroup> panelCanvasGroup;
    Ref<GameObject> safeBoxPanel;
    /// The page grid (a safe box grid with its catalogue and item template).
    Ref<ItemGrid> safeBoxGrid;
    Ref<Button> closeButton;
    /// Button i selects page i; only the first four are used.
    std::vector<Ref<Button>> pageButtons;
    /// Page file name pattern; {0} is the page index.
    std::string saveFilePattern = "safebox-data-page{0}.json";
    /// The current page's button, and every page button's highlight.
    Color selectedPageColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    /// The other page buttons.
    Color defaultPageColor{1, 1, 1, 1};
    /// The page in the grid.
    std::int32_t currentPageIndex = 0;

    /// Shows the panel and loads the current page one frame later.
    void OpenSafeBox();
    /// Saves the current page and animates the panel away.
    void CloseSafeBox();
    /// Saves the page, switches to another and loads it.
    void SwitchToPage(std::int32_t pageIndex);
    /// Colours the page buttons for the current page.
    void UpdatePageButtonUI();
    /// The file name of a page.
    std::string PageFileName(std::int32_t pageIndex) const;

    void Start() override;

private:
    Routine OpenSafeBoxRoutine();
    void AnimateAway();
};

}  // namespace satchel
