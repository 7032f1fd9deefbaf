#include "src/monsters/MonsterController.h"

namespace satchel {

void MonsterController::Initialize(BaseMazeGenerator* generator, Vec2Int startPosition) {
    mazeGenerator = generator;
    currentGridPosition = startPosition;
}

}  // namespace satchel
