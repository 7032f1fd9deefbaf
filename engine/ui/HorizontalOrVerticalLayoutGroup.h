#pragma once
// Layout groups that put their children in a row or a column.

#include "engine/ui/LayoutGroup.h"

namespace satchel {

/// Puts the children one after another along its axis (left to right, or top to bottom)
/// with `spacing` between them, and sizes them on both axes from their layout sizes when it
/// controls their size: min, then towards preferred as space allows, then the free space
/// shared by flexible size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Space between two children.
    float spacing = 0.0f;
    /// Whether children take a share of the free space even with no flexible size.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    /// Whether the group sets the children's sizes (otherwise it only places them).
    bool childControlWidth = true;
    bool childControlHeight = true;

    void SetLayout(RectTransform::Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalculateAlongAxis(RectTransform::Axis axis) override;

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    bool ControlsSize(RectTransform::Axis axis) const;
    ChildSizes SizesOf(const RectTransform& child, RectTransform::Axis axis) const;
    // True when the axis runs across the row (vertical for a row, horizontal for a column).
    bool Across(RectTransform::Axis axis) const;
    void PlaceAcross(RectTransform::Axis axis);
    void PlaceAlong(RectTransform::Axis axis);
    void Put(RectTransform& child, RectTransform::Axis axis, float position, float size) const;

    bool vertical_;
};

}  // namespace satchel
