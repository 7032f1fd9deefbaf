#pragma once
// The objects every gameplay scene brings along; copies find the originals and remove themselves.

namespace satchel {

/// Builds the avatar (with its eye camera and minimap) and the statistics holder.
void BuildPersistentBundle();

}  // namespace satchel
