#include "engine/render/SphereDetail.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"

namespace satchel {

namespace {

struct Detail {
    int segments;
    int rings;
};

// Coarsest first.
constexpr std::array<Detail, 3> kCoarser = {Detail{8, 6}, Detail{12, 8}, Detail{16, 12}};

// How far inside the round sphere the outline of one of this many sides can fall, per unit of
// radius: seen square on, its widest faces (those at the equator) stand that far in.
float OutlineError(const Detail& detail) {
    return 1.0f - std::cos(Mathf::PI / static_cast<float>(detail.segments)) *
                      std::cos(Mathf::PI / static_cast<float>(2 * detail.rings));
}

}  // namespace

const std::shared_ptr<const Mesh>& SphereDetail::ForRadius(float pixels) {
    static const std::array<std::shared_ptr<const Mesh>, kCoarser.size()> coarser = [] {
        std::array<std::shared_ptr<const Mesh>, kCoarser.size()> built;
        for (std::size_t i = 0; i < kCoarser.size(); ++i)
            built[i] = std::make_shared<const Mesh>(
                MeshBuilder::Sphere(kCoarser[i].segments, kCoarser[i].rings));
        return built;
    }();
    static const std::shared_ptr<const Mesh> primitive = Mesh::Primitive(PrimitiveType::Sphere);
    for (std::size_t i = 0; i < kCoarser.size(); ++i) {
        if (OutlineError(kCoarser[i]) * pixels <= kMostErrorPixels) return coarser[i];
    }
    return primitive;
}

}  // namespace satchel
