#pragma once
// What a cell of a generated level is: the common language of generators and population.

#include <cstdint>

namespace satchel {

/// A cell of a level grid: solid, open floor, or one of the two ends. Room levels call their
/// open cells floor; it is the same open cell as a maze's path.
enum class MazeCell : std::int32_t { Wall = 0, Path = 1, Entrance = 2, Exit = 3, Floor = Path };

}  // namespace satchel
