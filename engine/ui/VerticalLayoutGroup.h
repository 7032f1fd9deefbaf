#pragma once
// Children in a column.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace satchel {

/// Places the children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace satchel
