/*
 * Keeps the layer names in one shared table that lives as long as the program. Lookups by name
 * scan it from index 0, so a duplicate name yields its lowest layer. Renames and Reset change the
 * table in place, and later lookups and masks follow them.
 */
#include "engine/core/Layers.h"

namespace satchel {

namespace {

std::array<std::string, Layers::Count> BuiltInNames() {
    std::array<std::string, Layers::Count> t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
}

}  // namespace

std::array<std::string, Layers::Count>& Layers::names() {
    static std::array<std::string, Count> table = BuiltInNames();
    return table;
}

int Layers::NameToLayer(std::string_view name) {
    for (int i = 0; i < Count; ++i) {
        // Without the empty check, "" would match slot 3, the first one unnamed in the built-in
        // table.
        if (!names()[i].empty() && names()[i] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < Count ? names()[layer] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < Count) names()[layer] = std::move(name);
}

unsigned Layers::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (auto name : layerNames) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void Layers::Reset() {
    names() = BuiltInNames();
}

}  // namespace satchel
