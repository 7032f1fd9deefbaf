/*
 * Plays a panel's entrance when its object is enabled: either a delayed slide from one side to its
 * home, or a staggered fade of its items. The home position is read once in Awake, and both
 * entrances put the panel back there before they build their tweens, so an entrance cut short does
 * not shift the next one. One sequence is held at a time, and it is killed on disable and before a
 * new entrance starts.
 */
#include "src/props/UIEntryAnimation.h"

#include "engine//tween/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace satchel {

namespace {

// The standard Back overshoot: about a tenth past the place before settling.
constexpr float kStandardOvershoot = 1.70158f;

}  // namespace

// From home (10, 20) with a distance of 800, Right gives (810, 20) and Top gives (10, 820), as y
// grows upwards.
Vec2 UIEntryAnimation::StartPosition(Vec2 home, EntryDirection from, float distance) {
    switch (from) {
        case EntryDirection::Left:
            return {home.x - distance, home.y};
        case EntryDirection::Right:
            return {home.x + distance, home.y};
        case EntryDirection::Top:
            return {home.x, home.y + distance};
        case EntryDirection::Bottom:
            return {home.x, home.y - distance};
    }
    // Reached by a value outside the four sides; the panel then starts at home and has no way to
    // go.
    return home;
}

void UIEntryAnimation::Awake() {
    rectTransform = GetComponent<RectTransform>();
    if (rectTransform) originalAnchoredPosition = rectTransform->anchoredPosition();
}

void UIEntryAnimation::OnEnable() {
    if (!playOnEnable || !rectTransform) return;
    sequence.Kill();
    if (isResultPanel)
        FadeItemsIn();
    else
        SlideIn();
}

void UIEntryAnimation::OnDisable() {
    // Left where it is: the next entrance puts the panel back first.
    sequence.Kill();
}

void UIEntryAnimation::FadeItemsIn() {
    rectTransform->SetAnchoredPosition(originalAnchoredPosition);
    sequence = Tweens::NewSequence();
    sequence.SetTarget(this);
    sequence.AppendInterval(delay);
    for (size_t i = 0; i < fadeItems.size(); ++i) {
        GameObject* item = fadeItems[i].get();
        if (!item) continue;
        auto* group = item->GetComponent<CanvasGroup>();
        if (!group) group = item->AddComponent<CanvasGroup>();
        // Made transparent before it is activated, so the item does not show at full strength
        // while it waits for its turn.
        group->alpha = 0.0f;
        item->SetActive(true);
        // With no delay and the default times, items 0, 1 and 2 start at 0, 0.5 and 1 second, each
        // as the one before ends.
        sequence.Insert(delay + fadeInterval * static_cast<float>(i),
                        UiTweens::Fade(group, 1.0f, fadeDuration));
    }
}

void UIEntryAnimation::SlideIn() {
    rectTransform->SetAnchoredPosition(originalAnchoredPosition);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform.get());
    rectTransform->SetAnchoredPosition(
        StartPosition(originalAnchoredPosition, direction, distance));
    sequence = Tweens::NewSequence();
    sequence.SetTarget(this);
    sequence.AppendInterval(delay).Append(
        UiTweens::AnchorPos(rectTransform.get(), originalAnchoredPosition, duration)
            .SetEase(Ease::OutBack, kStandardOvershoot));
}

}  // namespace satchel
