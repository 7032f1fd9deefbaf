#pragma once
// What the renderer did in a frame, for tests and the frame readout.

namespace satchel {

/// Counts of one frame's work.
struct RenderStats {
    /// Draw calls sent for meshes.
    int meshDraws = 0;
    /// Mesh instances drawn (one per renderer drawn, per camera).
    int meshInstances = 0;
    /// Mesh triangles sent to the driver, over every camera.
    int meshTriangles = 0;
    /// Draw calls sent for the canvas.
    int canvasDraws = 0;
    /// Times the static batches were rebuilt this frame (0 while nothing static changed).
    int staticRebuilds = 0;
};

}  // namespace satchel
