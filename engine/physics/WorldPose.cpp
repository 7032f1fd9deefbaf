#include "engine/physics/WorldPose.h"

#include "engine/core/Transform.h"

namespace satchel {

WorldPose WorldPose::Of(const Transform& transform) {
    return {transform.localToWorldMatrix(), transform.rotation(), transform.lossyScale()};
}

}  // namespace satchel
