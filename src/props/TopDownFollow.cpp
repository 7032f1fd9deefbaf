#include "src/props/TopDownFollow.h"

namespace satchel {

void TopDownFollow::LateUpdate() {
    if (!target) return;
    transform()->SetPositionAndRotation(target->position() + Vec3{0, height, 0},
                                        Quat::Euler(90, 0, 0));
}

}  // namespace satchel
