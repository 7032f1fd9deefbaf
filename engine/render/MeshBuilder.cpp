/*
 * Generates the built-in shapes from positions, normals and texture coordinates. Each shape adds
 * vertices first and then joins their indices through Triangle(), which corrects the winding from
 * an outward direction, so the shape code need not order corners carefully. Build() finally moves
 * both lists into a Mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace satchel {

std::uint32_t MeshBuilder::Add(Vec3 position, Vec3 normal, Vec2 uv) {
    vertices_.push_back({position, normal, uv});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
    // Our space is left-handed, so a triangle that looks counter-clockwise from outside has
    // its algebraic normal pointing inwards.
    Vec3 pa = vertices_[a].position;
    // For the quad facing −z, the edges (1, 0, 0) and (1, 1, 0) give a winding of (0, 0, 1); its
    // dot with the outward (0, 0, −1) is −1, so the order stays. A positive dot means the corners
    // run the wrong way, and swapping two of them reverses it.
    Vec3 winding = Vec3::Cross(vertices_[b].position - pa, vertices_[c].position - pa);
    if (Vec3::Dot(winding, outward) > 0.0f) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::Face(Vec3 centre, Vec3 normal, Vec3 halfRight, Vec3 halfUp) {
    std::uint32_t bl = Add(centre - halfRight - halfUp, normal, {0, 0});
    std::uint32_t br = Add(centre + halfRight - halfUp, normal, {1, 0});
    std::uint32_t tr = Add(centre + halfRight + halfUp, normal, {1, 1});
    std::uint32_t tl = Add(centre - halfRight + halfUp, normal, {0, 1});
    // Both triangles share the diagonal from bottom-left to top-right.
    Triangle(bl, br, tr, normal);
    Triangle(bl, tr, tl, normal);
}

Mesh MeshBuilder::Build() && {
    // The lists are moved out, which is why Build() needs an rvalue and callers wrap their local
    // builder in std::move.
    return Mesh(std::move(vertices_), std::move(indices_));
}

Mesh MeshBuilder::Cube() {
    MeshBuilder b;
    const float h = 0.5f;
    // Each face is seen from outside with its texture upright.
    b.Face({0, 0, -h}, Vec3::back(), {h, 0, 0}, {0, h, 0});
    // Right is −x when looking at this side from outside; +x would mirror the picture.
    b.Face({0, 0, h}, Vec3::forward(), {-h, 0, 0}, {0, h, 0});
    b.Face({-h, 0, 0}, Vec3::left(), {0, 0, -h}, {0, h, 0});
    b.Face({h, 0, 0}, Vec3::right(), {0, 0, h}, {0, h, 0});
    b.Face({0, h, 0}, Vec3::up(), {h, 0, 0}, {0, 0, h});
    b.Face({0, -h, 0}, Vec3::down(), {h, 0, 0}, {0, 0, -h});
    return std::move(b).Build();
}

Mesh MeshBuilder::Quad() {
    MeshBuilder b;
    b.Face(Vec3::zero(), Vec3::back(), {0.5f, 0, 0}, {0, 0.5f, 0});
    return std::move(b).Build();
}

Mesh MeshBuilder::Plane() {
    MeshBuilder b;
    b.Face(Vec3::zero(), Vec3::up(), {0.5f, 0, 0}, {0, 0, 0.5f});
    return std::move(b).Build();
}

Mesh MeshBuilder::Cylinder(int segments) {
    MeshBuilder b;
    const float r = 0.5f;
    const float h = 0.5f;
    // Every cap triangle shares its centre vertex. Rim points are added separately for side and
    // cap, because the same position needs a different normal on each.
    std::uint32_t topCentre = b.Add({0, h, 0}, Vec3::up(), {0.5f, 0.5f});
    std::uint32_t bottomCentre = b.Add({0, -h, 0}, Vec3::down(), {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        float a0 = 2.0f * Mathf::PI * i / segments;
        float a1 = 2.0f * Mathf::PI * (i + 1) / segments;
        // Angle 0 points along +z and grows towards +x; 24 segments make steps of 15 degrees.
        Vec3 n0{std::sin(a0), 0, std::cos(a0)};
        Vec3 n1{std::sin(a1), 0, std::cos(a1)};
        float u0 = static_cast<float>(i) / segments;
        float u1 = static_cast<float>(i + 1) / segments;
        std::uint32_t s0 = b.Add(n0 * r + Vec3{0, -h, 0}, n0, {u0, 0});
        std::uint32_t s1 = b.Add(n1 * r + Vec3{0, -h, 0}, n1, {u1, 0});
        std::uint32_t s2 = b.Add(n1 * r + Vec3{0, h, 0}, n1, {u1, 1});
        std::uint32_t s3 = b.Add(n0 * r + Vec3{0, h, 0}, n0, {u0, 1});
        // The direction halfway between the two edge normals faces straight out of the flat side,
        // so it settles the winding of both triangles.
        Vec3 side = (n0 + n1).normalized();
        b.Triangle(s0, s1, s2, side);
        b.Triangle(s0, s2, s3, side);
        // Maps the rim onto a circle touching the edges of the texture, centred at (0.5, 0.5).
        Vec2 c0{0.5f + n0.x * 0.5f, 0.5f + n0.z * 0.5f};
        Vec2 c1{0.5f + n1.x * 0.5f, 0.5f + n1.z * 0.5f};
        std::uint32_t t0 = b.Add(n0 * r + Vec3{0, h, 0}, Vec3::up(), c0);
        std::uint32_t t1 = b.Add(n1 * r + Vec3{0, h, 0}, Vec3::up(), c1);
        b.Triangle(topCentre, t0, t1, Vec3::up());
        std::uint32_t d0 = b.Add(n0 * r + Vec3{0, -h, 0}, Vec3::down(), c0);
        std::uint32_t d1 = b.Add(n1 * r + Vec3{0, -h, 0}, Vec3::down(), c1);
        b.Triangle(bottomCentre, d0, d1, Vec3::down());
    }
    return std::move(b).Build();
}

Mesh MeshBuilder::Sphere(int segments, int rings) {
    MeshBuilder b;
    for (int ring = 0; ring <= rings; ++ring) {
        float polar = Mathf::PI * ring / rings;
        // The end meridian repeats the first position with u = 1 instead of 0; sharing one vertex
        // would run the whole picture backwards across the last segment. With 24 segments and 16
        // rings this makes 25 × 17 = 425 vertices.
        for (int segment = 0; segment <= segments; ++segment) {
            float azimuth = 2.0f * Mathf::PI * segment / segments;
            Vec3 n{std::sin(polar) * std::sin(azimuth), std::cos(polar),
                   std::sin(polar) * std::cos(azimuth)};
            b.Add(
                n * 0.5f, n,
                {static_cast<float>(segment) / segments, 1.0f - static_cast<float>(ring) / rings});
        }
    }
    const std::uint32_t stride = segments + 1;
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // a and a + 1 lie on this ring, c and c + 1 below them on the next. With 24 segments,
            // ring 1 and segment 2 give a = 27 and c = 52.
            std::uint32_t a = ring * stride + segment;
            std::uint32_t c = a + stride;
            Vec3 outward = (b.vertices_[a].normal + b.vertices_[c + 1].normal).normalized();
            // At the top pole a and a + 1 coincide, and at the bottom pole c and c + 1 do, so the
            // triangle using both is skipped there as it would have no area.
            if (ring > 0) b.Triangle(a, a + 1, c + 1, outward);
            if (ring < rings - 1) b.Triangle(a, c + 1, c, outward);
        }
    }
    return std::move(b).Build();
}

}  // namespace satchel
