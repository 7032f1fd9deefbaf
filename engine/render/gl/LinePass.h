#pragma once
// Draws line renderers as ribbons facing the camera.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "engine/render/gl/ShaderProgram.h"

namespace satchel {

class Camera;
class LineRenderer;

/// Turns every polyline a camera sees into a ribbon of quads that faces the camera, and
/// draws them all in one go, unlit and blended. Needs a current GL context.
class LinePass {
public:
    /// Builds the shader; `error` is set (and ok() false) when it does not compile.
    explicit LinePass(std::string& error);
    LinePass(const LinePass&) = delete;
    LinePass& operator=(const LinePass&) = delete;
    ~LinePass();

    /// False when the shader did not build.
    bool ok() const { return shader_ != nullptr; }
    /// Draws the lines on the camera's layers.
    void Draw(const std::vector<LineRenderer*>& lines, const Camera& camera,
              const Mat4& viewProjection);

private:
    struct Vertex {
        Vec3 position;
        Color color;
    };

    void AddRibbon(const LineRenderer& line, const Camera& camera);

    std::unique_ptr<ShaderProgram> shader_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace satchel
