#pragma once
// The 32 object layers, their names and masks.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace satchel {

/// Names of the 32 layers; layer 2 is ignored by default ray casts.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int Count = 32;
    static constexpr unsigned AllMask = 0xFFFFFFFFu;
    /// Every layer but ignore-ray-cast.
    static constexpr unsigned DefaultRaycastMask = ~(1u << IgnoreRaycast);

    /// The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer ("" when unnamed).
    static const std::string& LayerToName(int layer);
    /// Names a layer (scenes name the layers they use).
    static void SetName(int layer, std::string name);
    /// The mask of the named layers; unknown names are skipped.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
    /// Restores the built-in names.
    static void Reset();

private:
    static std::array<std::string, Count>& names();
};

}  // namespace satchel
