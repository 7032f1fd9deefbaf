#include "src/maze/BaseMazeGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace satchel {

void BaseMazeGenerator::ReleaseLevel() {
    // The physics drops the level's colliders all at once instead of one by one.
    Physics::BeginLevelRelease();
    // Again while tearing down made new children; youngest first, so each leaves the sibling
    // list without shifting it.
    Transform* self = transform();
    while (self->childCount() > 0) {
        std::vector<GameObject*> level;
        level.reserve(self->children().size());
        for (auto child = self->children().rbegin(); child != self->children().rend(); ++child)
            level.push_back((*child)->gameObject());
        World::Get().DestroyAndRelease(level);
    }
    Physics::EndLevelRelease();
}

}  // namespace satchel
