#pragma once
// The building blocks of a maze level: walls, floors, entrance, exit, loot and markers.

#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "scenes/SurfaceTextures.h"

namespace satchel {

class MeshRenderer;
class Transform;

/// Templates every maze map builds its level from.
namespace MazeLevelTemplates {

/// The layer of objects drawn only by the minimap camera.
inline constexpr int MinimapLayer = 8;

/// A material of one colour; one shared material per look keeps thousands of objects cheap
/// to draw.
std::shared_ptr<Material> Shared(Color color, Shading shading = Shading::Lit);
/// A built-in shape as a part of a model, placed and sized within its parent.
MeshRenderer* Part(PrimitiveType type, const char* name, Transform* parent, Vec3 localPosition,
                   Vec3 localScale, const std::shared_ptr<Material>& material);
/// A flat icon above the walls, seen only from the minimap camera, showing a symbol on a
/// badge of its colour the same way up whatever its parent's heading.
void MinimapIcon(Transform* parent, Color color, float size,
                 SurfaceTextures::MinimapSymbol symbol = SurfaceTextures::MinimapSymbol::Plain);

/// A stone block one cell across with a collider; drawn taller than a cell for a first-person view.
Template Wall();
/// The same block in plaster over a wooden skirting board, for the walls of rooms.
Template PlasterWall();
/// The same block in cast concrete, for flooded tunnels.
Template ConcreteWall();
/// A floor tile ten units across at scale 1, drawn only: the level lays the thin colliders
/// the cliff rays land on.
Template Floor();
/// Wooden floorboards one cell across at scale 1, with the slab the cliff rays land on.
Template WoodFloor();
/// A wet concrete floor tile under a hand's depth of standing water, drawn only like `Floor`.
Template FloodedFloor();
/// The glowing pad the player arrives on.
Template Entrance();
/// The extraction point: a beacon of light over a pad, tagged "SceneTrigger".
Template Exit();
/// A loose supply crate.
Template LooseItem();
/// A chest facing its open side, tagged "Chest": it blocks a step like a wall and is used
/// from the neighbouring cell. Its loot is drawn from the named table.
Template Chest(std::string lootTable);
/// A green wooden supply crate, a chest like `Chest` named "物资箱".
Template SupplyCrate(std::string lootTable);
/// A tall steel tool locker, a chest like `Chest` named "工具柜" with a taller grid.
Template ToolLocker(std::string lootTable);
/// A rusty oil drum standing about, like the loose crates.
Template OilDrum();
/// A steel safe box with a keypad on its front, tagged "Chest", opened with this six-digit
/// password; its loot is drawn from the named table.
Template SafeBox(std::string lootTable, std::string password);
/// The same safe box taking the code of the day (`TimeBasedPassword`) instead of a fixed one.
Template DailySafeBox(std::string lootTable);
/// A paper note with a code on it, pinned at eye height to the back wall of its cell.
Template CodeNote(const std::string& code);
/// What a dead enemy leaves on the floor, tagged "deadbody_chest": walked onto and looted
/// from above. Its loot is drawn from the named table.
Template Body(std::string lootTable);
/// A wooden door in a stone frame, one cell wide, that swings open about its hinge when used;
/// the use ray reaches it from either neighbouring cell.
Template Door();
/// A small flat marker for shown paths.
Template PathMarker();

}  // namespace MazeLevelTemplates

}  // namespace satchel
