/*
 * Draws mesh renderers with one instanced shader. BeginFrame sorts them into fixed solid, moving
 * solid and see-through lists, which hold plain pointers and are read by the draw methods, so it
 * has to run first and the renderers must outlive the draws. DrawOpaque draws the fixed ones
 * through static_, then culls the moving ones and groups them into instanced runs; DrawTransparent
 * draws its list one by one from far to near. Both go through Collect, Upload and DrawRun and
 * refill the same instance buffer, so an upload is good only until the next one.
 */
#include "engine/render/gl/MeshPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SphereDetail.h"
#include "engine/render/gl/GpuMeshCache.h"
#include "engine/render/gl/GpuTextureCache.h"
#include "engine/render/gl/MeshShaderInputs.h"
#include "engine/render/gl/RenderStats.h"

namespace satchel {

namespace {

// A matrix attribute takes one location per column: aModel fills 3 to 6 and aNormalMatrix 7 to 9.
// The locations have to agree with the attribute constants DrawRun uses.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec4 aUvTransform;
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vFromEye;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vFromEye = world.xyz - uEye;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv * aUvTransform.xy + aUvTransform.zw;
    vColor = aColor;
}
)";

// Ambient light follows the normal's height: n.y = 1 takes the sky colour alone, -1 the ground's
// and 0 half of each. Haze grows with distance from the eye: a density of 0.01 at 100 units gives
// 1 - exp(-1), about 0.63 fog. Unlit surfaces get neither light nor haze, and alpha stays as
// texture and colour made it.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vFromEye;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uTowardsSun;
uniform vec4 uSunColor;
uniform vec4 uSkyLight;
uniform vec4 uGroundLight;
uniform vec4 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec4 colour = texture(uTexture, vUv) * vColor;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 ambient = mix(uGroundLight.rgb, uSkyLight.rgb, n.y * 0.5 + 0.5);
        colour.rgb *= ambient + uSunColor.rgb * max(dot(n, uTowardsSun), 0.0);
        // Per fragment: a face of many cells would bend the haze if it were spread from its corners.
        float haze = 1.0 - exp(-uFogDensity * length(vFromEye));
        colour.rgb = mix(colour.rgb, uFogColor.rgb, haze);
    }
    fragColor = colour;
}
)";

// Bit n of the mask stands for layer n: a mask of 5 shows layers 0 and 2.
bool OnCameraLayer(int layer, const Camera& camera) {
    return (camera.cullingMask >> layer) & 1u;
}

// Starts the attribute at instance `start` by shifting its offset, since GL 3.3 has no draw call
// with a base instance. An instance is 132 bytes and its colour begins at byte 100, so the colour
// of instance 2 is read from byte 364. The divisor of 1 advances it once per instance instead of
// once per vertex.
void InstanceAttribute(GLuint location, int floats, size_t offset, size_t start) {
    size_t stride = sizeof(MeshInstance);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(start * stride + offset));
    glVertexAttribDivisor(location, 1);
}

// How many pixels one world unit spans on screen: at a distance of one for a perspective
// camera, anywhere for an orthographic one.
float PixelsPerUnit(const Camera& camera, float pixelsHigh) {
    // The orthographic size is half the view's height: 1080 pixels at size 5 give 108 per unit. A
    // perspective view of 60 degrees gives 540 / tan(30°), about 935 at distance one, which
    // ShapeOf then divides by the real distance.
    if (camera.orthographic) return pixelsHigh * 0.5f / camera.orthographicSize;
    return pixelsHigh * 0.5f / std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
}

// The shape a renderer is drawn with: its mesh, or for the sphere primitive seen small a
// coarser sphere whose outline stays within half a pixel of it.
const std::shared_ptr<const Mesh>& ShapeOf(const MeshRenderer& renderer, const Camera& camera,
                                           Vec3 eye, float pixelsPerUnit) {
    static const std::shared_ptr<const Mesh> sphere = Mesh::Primitive(PrimitiveType::Sphere);
    // Compared by pointer, so a separate mesh that happens to be round keeps its own detail.
    if (renderer.mesh != sphere) return renderer.mesh;
    const Bounds& bounds = renderer.worldBounds();
    // Half the diagonal of a box around a sphere is about 1.73 times the sphere's radius, so the
    // size on screen is overestimated and the choice errs towards more detail.
    float radius = (bounds.max - bounds.min).magnitude() * 0.5f;
    float pixels = radius * pixelsPerUnit;
    if (!camera.orthographic) {
        float nearest = Vec3::Distance((bounds.min + bounds.max) * 0.5f, eye) - radius;
        // An eye inside the sphere or almost touching it gets the full mesh, which also keeps the
        // division below away from zero and negative distances.
        if (nearest <= camera.nearClipPlane) return renderer.mesh;
        pixels /= nearest;
    }
    return SphereDetail::ForRadius(pixels);
}

}  // namespace

MeshPass::MeshPass(GpuMeshCache& meshes, GpuTextureCache& textures, RenderStats& stats,
                   std::string& error)
    : meshes_(meshes), textures_(textures), stats_(stats), static_(textures) {
    shader_ = ShaderProgram::Build("mesh", kVertexShader, kFragmentShader, error);
    // Kept because uLit changes from run to run, while Prepare sets the other uniforms once per
    // pass.
    if (shader_) litLocation_ = shader_->Location("uLit");
    glGenBuffers(1, &instanceBuffer_);
}

MeshPass::~MeshPass() {
    glDeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::BeginFrame(const std::vector<MeshRenderer*>& renderers) {
    staticSolid_.clear();
    movingSolid_.clear();
    seeThrough_.clear();
    for (const MeshRenderer* renderer : renderers) {
        const Material& material = MaterialOf(*renderer);
        // Collect reads the id of the shape without a check, so a renderer with no mesh has to
        // drop out here.
        if (!renderer->mesh || material.color.a <= 0.0f) continue;
        // Tested before isStatic, because a fixed see-through object still has to be sorted by
        // distance among the moving ones.
        if (material.transparent()) {
            seeThrough_.push_back(renderer);
        } else if (renderer->transform()->isStatic()) {
            staticSolid_.push_back(renderer);
        } else {
            movingSolid_.push_back(renderer);
        }
    }
    if (static_.Update(staticSolid_)) ++stats_.staticRebuilds;
}

// Tests layer, frustum and, unless `hiddenBehind` is null, occlusion before making an item. Items
// point at the renderer and at the shared pointer of its shape instead of holding copies, so
// neither may change before the items are drawn.
std::vector<MeshPass::Item> MeshPass::Collect(const std::vector<const MeshRenderer*>& renderers,
                                              const Camera& camera, const Frustum& frustum,
                                              float pixelsHigh,
                                              const OcclusionBuffer* hiddenBehind) {
    std::vector<Item> items;
    Vec3 eye = camera.transform()->position();
    float pixelsPerUnit = PixelsPerUnit(camera, pixelsHigh);
    for (const MeshRenderer* renderer : renderers) {
        if (!OnCameraLayer(renderer->gameObject()->layer, camera)) continue;
        if (!frustum.Intersects(renderer->worldBounds())) continue;
        if (hiddenBehind && hiddenBehind->Hidden(renderer->worldBounds())) continue;
        const Material& material = MaterialOf(*renderer);
        // Measured to the object's origin, not to its nearest face; only the see-through order
        // depends on it.
        float distance = Vec3::Distance(renderer->transform()->position(), eye);
        const std::shared_ptr<const Mesh>& shape = ShapeOf(*renderer, camera, eye, pixelsPerUnit);
        items.push_back({shape->id(), textures_.Get(material.mainTexture),
                         material.shading == Shading::Lit, renderer, &shape, distance});
    }
    return items;
}

// Instance i is made from items[i], and DrawRun addresses instances by that index, so the items
// have to be in their final order before this call.
void MeshPass::Upload(const std::vector<Item>& items) {
    instances_.clear();
    for (const Item& item : items)
        instances_.push_back(MeshInstance::Of(*item.renderer, MaterialOf(*item.renderer)));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(MeshInstance), instances_.data(),
                 GL_STREAM_DRAW);
}

void MeshPass::Prepare(const Mat4& viewProjection, Vec3 eye) {
    const RenderSettings& light = RenderSettings::current();
    shader_->Use();
    shader_->Set("uViewProjection", viewProjection);
    shader_->Set("uEye", eye);
    shader_->Set("uFogColor", light.fogColor);
    shader_->Set("uFogDensity", light.fogDensity);
    shader_->Set("uTexture", 0);
    // The setting tells which way the sunlight travels, while the shader needs the way back to the
    // sun: light going straight down, (0, -1, 0), becomes (0, 1, 0) and fully lights a face that
    // points up.
    shader_->Set("uTowardsSun", -light.sunDirection.normalized());
    shader_->Set("uSunColor", light.sunColor);
    shader_->Set("uSkyLight", light.skyLight);
    shader_->Set("uGroundLight", light.groundLight);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
}

// The instance attributes are recorded in the mesh's own vertex array, so they are set again for
// each run: the same mesh may come back with another buffer or start. `buffer` must be bound
// before they are set. A matrix column is 16 bytes in the model and 12 in the normal matrix.
void MeshPass::DrawRun(const std::shared_ptr<const Mesh>& mesh, unsigned texture, bool lit,
                       unsigned buffer, size_t start, size_t count) {
    const GpuMeshCache::Entry& gpu = meshes_.Get(mesh);
    glBindVertexArray(gpu.buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint column = 0; column < 4; ++column)
        InstanceAttribute(kModelAttribute + column, 4,
                          offsetof(MeshInstance, model) + std::size_t{column} * 16, start);
    for (GLuint column = 0; column < 3; ++column)
        InstanceAttribute(kNormalAttribute + column, 3,
                          offsetof(MeshInstance, normal) + std::size_t{column} * 12, start);
    InstanceAttribute(kColorAttribute, 4, offsetof(MeshInstance, color), start);
    InstanceAttribute(kUvAttribute, 4, offsetof(MeshInstance, uvTransform), start);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(litLocation_, lit ? 1 : 0);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++stats_.meshDraws;
    stats_.meshInstances += static_cast<int>(count);
    stats_.meshTriangles += gpu.indexCount / 3 * static_cast<int>(count);
}

void MeshPass::DrawOpaque(const Camera& camera, const Mat4& viewProjection, float pixelsHigh) {
    Frustum frustum = Frustum::FromViewProjection(viewProjection);
    Prepare(viewProjection, camera.transform()->position());
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // The level goes first, so that what it hides need not be sent at all.
    if (camera.orthographic) {
        occlusion_.Stop();
    } else {
        occlusion_.Begin(viewProjection, camera.aspect(), camera.nearClipPlane);
    }
    static_.Draw(camera, frustum, litLocation_, stats_, occlusion_);
    std::vector<Item> items = Collect(movingSolid_, camera, frustum, pixelsHigh, &occlusion_);
    // Mesh comes first, then texture, then shading. Sorting by this key puts equal items side by
    // side, which the search for runs below relies on.
    auto batch = [](const Item& i) { return std::tie(i.mesh, i.texture, i.lit); };
    std::sort(items.begin(), items.end(),
              [&](const Item& a, const Item& b) { return batch(a) < batch(b); });
    Upload(items);
    // Each pass draws one run of equal keys: for A, A, B the first has start 0 and count 2, the
    // second start 2 and count 1.
    for (size_t start = 0; start < items.size();) {
        size_t end = start + 1;
        while (end < items.size() && batch(items[end]) == batch(items[start])) ++end;
        const Item& first = items[start];
        DrawRun(*first.shape, first.texture, first.lit, instanceBuffer_, start, end - start);
        start = end;
    }
    glBindVertexArray(0);
}

void MeshPass::DrawTransparent(const Camera& camera, const Mat4& viewProjection, float pixelsHigh) {
    std::vector<Item> items = Collect(
        seeThrough_, camera, Frustum::FromViewProjection(viewProjection), pixelsHigh, nullptr);
    // Leaves before any GL state is touched.
    if (items.empty()) return;
    // Blending mixes with what is already drawn, so the farthest has to come first.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
    Upload(items);
    Prepare(viewProjection, camera.transform()->position());
    glEnable(GL_BLEND);
    // Alpha adds up with a factor of one, so an opaque target stays opaque: 0.5 + 1 × 0.5 = 1,
    // where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Solids drawn earlier still hide these through the depth test, but see-through objects do not
    // block one another.
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // Runs of one keep the distance order, which grouping by mesh and texture would break.
        DrawRun(*item.shape, item.texture, item.lit, instanceBuffer_, i, 1);
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace satchel
