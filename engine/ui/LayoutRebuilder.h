#pragma once
// Runs the layout: sizes from children up, then rectangles from parents down.

namespace satchel {

class LayoutGroup;
class RectTransform;

/// Rebuilds layouts: layout groups place their children and content-size fitters size their
/// own rectangles. Changes mark the layout around them; marked layouts are rebuilt before
/// the frame is drawn (the world's render phase), or at once on request.
class LayoutRebuilder {
public:
    /// Lays out `root` and what its layout controllers drive, now: the horizontal axis, then
    /// the vertical one (text heights depend on widths).
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    /// Notes that the layout around `rect` must be rebuilt before the next drawing: the
    /// topmost of the layout groups it sits in, or itself when it drives its own size.
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Rebuilds every marked layout and every layout group whose children changed.
    static void RebuildDirty();
    /// True while a rebuild runs; what it changes does not mark anything.
    static bool isRebuilding();

    /// Lets a layout group be checked for changed children before each drawing.
    static void Watch(LayoutGroup* group);
    /// Stops checking a layout group.
    static void Unwatch(LayoutGroup* group);
    /// Registers the render-phase rebuild with the world; the other calls do this too.
    static void Install();
};

}  // namespace satchel
