#pragma once
// Surface pictures for the levels, drawn from code so that no art files are needed.

#include <memory>
#include <string_view>

namespace satchel {

class Texture;

/// Pictures generated once per run and shared by every material that uses them.
namespace SurfaceTextures {

/// What a minimap icon shows on its badge.
enum class MinimapSymbol { Plain, Chest, Exit, Player };

/// Rows of rough stone blocks with dark mortar; white-based, so a material colour tints it.
std::shared_ptr<Texture> StoneBlocks();
/// Worn square flagstones for floors.
std::shared_ptr<Texture> Flagstones();
/// The bars a tyre's tread leaves, running across the strip; white-based like the others.
std::shared_ptr<Texture> Tread();
/// A minimap badge: white with a dark rim and the symbol drawn dark, with its top towards
/// the picture's top, so the icon's colour tints the badge and the symbol stays readable.
std::shared_ptr<Texture> MinimapBadge(MinimapSymbol symbol);
/// Smooth plaster with faint trowel marks, for the walls of rooms.
std::shared_ptr<Texture> Plaster();
/// Wooden floorboards running along the picture's height, with staggered joints.
std::shared_ptr<Texture> WoodPlanks();
/// Cast concrete panels with the holes of their form ties and the streaks water left running
/// down them, for the walls of flooded tunnels.
std::shared_ptr<Texture> ConcretePanels();
/// Square concrete floor tiles with dark wet patches.
std::shared_ptr<Texture> WetTiles();
/// Soft rings and glints of standing water, drawn over a floor.
std::shared_ptr<Texture> Ripples();
/// A scrap of paper with digits written on it in thick strokes, for codes found in a level.
std::shared_ptr<Texture> CodeNote(std::string_view digits);

}  // namespace SurfaceTextures

}  // namespace satchel
