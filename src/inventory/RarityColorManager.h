#pragma once
// The table of item background colours by rarity.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "src/inventory/ItemEnums.h"

namespace satchel {

/// Holds the colour of each rarity; one live instance per scene.
class RarityColorManager : public Component {
public:
    /// The live instance, empty when none exists.
    static inline Ref<RarityColorManager> Instance;

    /// Entry i is the colour of rarity i.
    std::vector<Color> rarityColors;

    /// The rarity's colour; opaque white for a rarity past the list.
    Color GetColor(ItemRarity rarity) const;

    void Awake() override;
};

}  // namespace satchel
