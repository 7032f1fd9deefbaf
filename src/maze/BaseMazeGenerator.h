#pragma once
// The maze contract: what the rest of a procedural map may ask of its level.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// The one maze generator of a procedural map, as the player and monsters see it.
class BaseMazeGenerator : public Component {
public:
    /// True once a level has been generated and populated.
    virtual bool IsMazeReady() const = 0;
    /// Where the player stands when the level is ready.
    virtual Vec3 GetPlayerSpawnPosition() const = 0;
    /// The world position (y = 0) of a grid cell.
    virtual Vec3 GridToWorldPosition(Vec2Int gridPosition) const = 0;
    /// The grid cell of a world position, clamped to the grid.
    virtual Vec2Int WorldToGridPosition(Vec3 worldPosition) const = 0;
    /// The generator's kind, as log lines name it.
    virtual std::string KindName() const = 0;
    /// The shortest path from a cell to the exit, both ends included; none when unreachable.
    virtual std::optional<std::vector<Vec2Int>> FindPathFromPosition(
        Vec2Int startGridPos) const = 0;

protected:
    /// Destroys the level built under this object and frees it at once, so that the next
    /// level reuses its memory.
    void ReleaseLevel();
};

}  // namespace satchel
