#pragma once
// Children in a row.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace satchel {

/// Places the children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace satchel
