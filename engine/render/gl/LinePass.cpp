/*
 * Turns polylines into camera-facing triangles on the CPU and draws them with one call. Draw
 * empties the shared vertex list, AddRibbon appends each line on the camera's layers to it, and
 * the whole list is then uploaded. The ribbons depend on where the camera stands, so nothing is
 * kept from one Draw to the next.
 */
#include "engine/render/gl/LinePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace satchel {

namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The direction across the line at point i: perpendicular to the line there and to the
// view, so the ribbon shows its full width.
Vec3 Across(const std::vector<Vec3>& points, size_t i, const Camera& camera) {
    // An inner point takes the direction from its predecessor to its successor, which evens out
    // the bend; an end point uses its only segment. With three points, i = 0 takes 1 minus 0, i =
    // 1 takes 2 minus 0 and i = 2 takes 2 minus 1.
    Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    Vec3 view = camera.orthographic ? camera.transform()->forward()
                                    : points[i] - camera.transform()->position();
    Vec3 across = Vec3::Cross(along, view).normalized();
    // The cross product is zero where the line runs along the view or the neighbours coincide; the
    // camera's up still gives the ribbon a width there.
    if (across.sqrMagnitude() == 0.0f) across = camera.transform()->up();
    return across;
}

}  // namespace

LinePass::LinePass(std::string& error) {
    shader_ = ShaderProgram::Build("line", kVertexShader, kFragmentShader, error);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this binding has
    // to come first.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

LinePass::~LinePass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void LinePass::AddRibbon(const LineRenderer& line, const Camera& camera) {
    std::vector<Vec3> points = line.WorldPositions();
    // One point has no direction, and t would divide by zero.
    if (points.size() < 2) return;
    Vertex previous[2];
    for (size_t i = 0; i < points.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        float halfWidth = Mathf::Lerp(line.startWidth, line.endWidth, t) * 0.5f;
        Color color = Color::Lerp(line.startColor, line.endColor, t);
        Vec3 offset = Across(points, i, camera) * halfWidth;
        Vertex current[2] = {{points[i] - offset, color}, {points[i] + offset, color}};
        if (i > 0) {
            // Neighbouring quads share the two corners at their common point, so bends leave no
            // gap. Each segment adds two triangles: three points give 12 vertices.
            vertices_.insert(vertices_.end(), {previous[0], previous[1], current[1]});
            vertices_.insert(vertices_.end(), {previous[0], current[1], current[0]});
        }
        previous[0] = current[0];
        previous[1] = current[1];
    }
}

void LinePass::Draw(const std::vector<LineRenderer*>& lines, const Camera& camera,
                    const Mat4& viewProjection) {
    vertices_.clear();
    for (const LineRenderer* line : lines) {
        if ((camera.cullingMask >> line->gameObject()->layer) & 1u) AddRibbon(*line, camera);
    }
    if (vertices_.empty()) return;
    shader_->Use();
    shader_->Set("uViewProjection", viewProjection);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // The mesh pass turns culling on, but a ribbon is a flat strip that must show whichever way it
    // is wound.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    // The mask also governs glClear, so leaving it off would keep a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace satchel
