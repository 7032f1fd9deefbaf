/*
 * Shows one page of stored items at a time in a single grid, with a JSON file behind each page.
 * currentPageIndex links the two: saves and loads take their file name from it, so it must match
 * what the grid holds. Start records the panel's resting pose and hooks up the buttons; opening
 * restores that pose and loads the page a frame later, switching saves before it loads, and
 * closing saves before it animates.
 */
#include "src/containers/HomeSafeBoxManager.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/inventory/ItemGrid.h"

namespace satchel {

void HomeSafeBoxManager::Start() {
    if (safeBoxPanel) {
        panelCanvasGroup = safeBoxPanel->GetComponent<CanvasGroup>();
        if (!panelCanvasGroup) panelCanvasGroup = safeBoxPanel->AddComponent<CanvasGroup>();
        initialLocalPos = safeBoxPanel->transform()->localPosition();
        initialScale = safeBoxPanel->transform()->localScale();
        safeBoxPanel->SetActive(false);
    }
    if (closeButton) {
        closeButton->onClick.Subscribe(*this, [this] { CloseSafeBox(); });
    } else {
        Log::Error("未设置关闭按钮!");
    }
    if (!safeBoxGrid) Log::Error("未设置保险箱的 ItemGrid!");
    // Stops at the smaller of the two counts; i is captured by value, so each handler keeps its
    // own page number.
    for (std::int32_t i = 0; i < totalPages && i < static_cast<std::int32_t>(pageButtons.size());
         ++i) {
        if (pageButtons[i])
            pageButtons[i]->onClick.Subscribe(*this, [this, i] { SwitchToPage(i); });
    }
}

std::string HomeSafeBoxManager::PageFileName(std::int32_t pageIndex) const {
    return Format(saveFilePattern, pageIndex);
}

void HomeSafeBoxManager::OpenSafeBox() {
    StartRoutine(OpenSafeBoxRoutine());
}

Routine HomeSafeBoxManager::OpenSafeBoxRoutine() {
    Log::Info("[Manager] 打开保险箱流程开始。");
    if (!safeBoxPanel || !safeBoxGrid) {
        Log::Error("<color=red>[Manager]</color> 失败：UI面板或格子未设置！");
        co_return;
    }
    // A fly-up or shrink left over from closing is stopped first, or it would go on moving the
    // panel after the pose is restored.
    Tweens::Kill(safeBoxPanel->transform());
    safeBoxPanel->transform()->SetLocalPosition(initialLocalPos);
    safeBoxPanel->transform()->SetLocalScale(initialScale);
    if (panelCanvasGroup) panelCanvasGroup->alpha = 1.0f;
    Log::Info("正在打开保险箱...");
    safeBoxPanel->SetActive(true);
    co_await NextFrame();
    Log::Info(Format("<color=cyan>[Manager]</color> 已等待一帧，现在开始加载第 {0} 页...",
                     currentPageIndex));
    safeBoxGrid->LoadItemsFromJson(PageFileName(currentPageIndex));
    UpdatePageButtonUI();
    Log::Info("[Manager] 打开保险箱流程结束。");
}

void HomeSafeBoxManager::CloseSafeBox() {
    if (!safeBoxPanel || !safeBoxGrid) return;
    Tweens::Kill(safeBoxPanel->transform());
    Log::Info(Format("正在关闭保险箱，保存第 {0} 页...", currentPageIndex));
    safeBoxGrid->SaveItemsToJson(PageFileName(currentPageIndex));
    AnimateAway();
}

void HomeSafeBoxManager::AnimateAway() {
    Ref<GameObject> panel = safeBoxPanel;
    // Holds its own Ref instead of this and tests it, as it can run after the panel is gone.
    auto hide = [panel] {
        if (panel) panel->SetActive(false);
    };
    Transform* moved = safeBoxPanel->transform();
    switch (closeAnimation) {
        case CloseAnimType::FlyUp:
            // The target is absolute, measured from the resting height: with y at 0 and a
            // flyDistance of 800 the panel ends at 800.
            Tweens::LocalMoveY(moved, initialLocalPos.y + flyDistance, animDuration)
                .SetEase(Ease::InBack)
                .OnComplete(hide);
            // The fade needs no callback, as the move of equal length hides the panel.
            if (panelCanvasGroup) UiTweens::Fade(panelCanvasGroup.get(), 0.0f, animDuration);
            return;
        case CloseAnimType::ScaleZero:
            Tweens::Scale(moved, 0.0f, animDuration).SetEase(Ease::InBack).OnComplete(hide);
            return;
        case CloseAnimType::FadeOnly:
            // Without a canvas group there is nothing to fade, so the panel is hidden at once
            // below.
            if (panelCanvasGroup) {
                UiTweens::Fade(panelCanvasGroup.get(), 0.0f, animDuration).OnComplete(hide);
                return;
            }
            break;
        case CloseAnimType::None:
            break;
    }
    hide();
}

void HomeSafeBoxManager::SwitchToPage(std::int32_t pageIndex) {
    if (pageIndex < 0 || pageIndex >= totalPages) {
        Log::Error(Format("无效的页码: {0}", pageIndex));
        return;
    }
    if (pageIndex == currentPageIndex) {
        Log::Info(Format("已在第 {0} 页，无需切换。", pageIndex));
        return;
    }
    if (!safeBoxGrid) return;
    Log::Info(Format("准备从第 {0} 页切换到第 {1} 页...", currentPageIndex, pageIndex));
    // This must come before the index changes: going from page 0 to page 2 writes
    // safebox-data-page0.json and then reads safebox-data-page2.json, while the other order would
    // write the old page's items into the new page's file.
    safeBoxGrid->SaveItemsToJson(PageFileName(currentPageIndex));
    Log::Info(
        Format("已保存第 {0} 页的数据到 {1}", currentPageIndex, PageFileName(currentPageIndex)));
    currentPageIndex = pageIndex;
    safeBoxGrid->LoadItemsFromJson(PageFileName(currentPageIndex));
    Log::Info(
        Format("已加载第 {0} 页的数据从 {1}", currentPageIndex, PageFileName(currentPageIndex)));
    UpdatePageButtonUI();
}

void HomeSafeBoxManager::UpdatePageButtonUI() {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(pageButtons.size()); ++i) {
        Button* button = pageButtons[i].get();
        if (!button) continue;
        // The block is copied, changed and assigned back, so the colours not set here are kept.
        ColorBlock colors = button->colors;
        colors.normalColor = i == currentPageIndex ? selectedPageColor : defaultPageColor;
        colors.highlightedColor = selectedPageColor;
        button->colors = colors;
    }
}

}  // namespace satchel
