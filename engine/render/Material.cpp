/*
 * Creates materials for sharing; Default() returns one object to every caller, so editing it shows
 * wherever it is still shared.
 */
#include "engine/render/Material.h"

namespace satchel {

std::shared_ptr<Material> Material::Create(Color color, Shading shading) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->shading = shading;
    return material;
}

const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = Create(Color::white());
    return material;
}

}  // namespace satchel
