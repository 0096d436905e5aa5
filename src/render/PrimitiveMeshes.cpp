#include "render/PrimitiveMeshes.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace schoolday::render {

namespace {
using platform::PrimitiveMesh;
using Triangles = std::vector<MeshVertex>;

constexpr float kPi = 3.14159265358979f;
// Few enough to keep the look faceted, enough for a head to read as round.
constexpr int kFullSegments = 14;
constexpr int kCoarseSegments = 7;
constexpr int kTinySegments = 5;

// The shapes are convex around the origin, so a face whose normal points
// towards the origin is simply turned round.
void AddOutward(Triangles& out, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float area = glm::length(n);
    if (area < 1e-7f) return;
    n /= area;
    if (glm::dot(n, a + b + c) < 0.0f) {
        std::swap(b, c);
        n = -n;
    }
    out.push_back({a, n});
    out.push_back({b, n});
    out.push_back({c, n});
}

void AddOutwardQuad(Triangles& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    AddOutward(out, a, b, c);
    AddOutward(out, a, c, d);
}

Triangles Box() {
    Triangles out;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            glm::vec3 corner[4];
            const float du[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, dv[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
            for (int k = 0; k < 4; ++k) {
                corner[k][axis] = side;
                corner[k][u] = du[k];
                corner[k][v] = dv[k];
            }
            AddOutwardQuad(out, corner[0], corner[1], corner[2], corner[3]);
        }
    return out;
}

struct ProfilePoint {
    float radius;
    float y;
};

// Turns a profile from the bottom of the axis to the top round the y axis.
Triangles Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    Triangles out;
    auto at = [segments](ProfilePoint p, int segment) {
        const float a = 2.0f * kPi * static_cast<float>(segment) / static_cast<float>(segments);
        return glm::vec3(p.radius * std::cos(a), p.y, p.radius * std::sin(a));
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        for (int s = 0; s < segments; ++s)
            AddOutwardQuad(out, at(profile[i], s), at(profile[i], s + 1), at(profile[i + 1], s + 1),
                           at(profile[i + 1], s));
    return out;
}

// A quarter circle of `rings` steps from the equator (y = base) to a pole.
void AddCap(std::vector<ProfilePoint>& profile, float base, float height, int rings, bool up) {
    for (int r = 0; r <= rings; ++r) {
        const int step = up ? r : rings - r;
        const float a = 0.5f * kPi * static_cast<float>(step) / static_cast<float>(rings);
        const float sign = up ? 1.0f : -1.0f;
        profile.push_back({0.5f * std::cos(a), base + sign * height * std::sin(a)});
    }
}

Triangles Sphere(int segments, int rings) {
    std::vector<ProfilePoint> profile;
    AddCap(profile, 0.0f, 0.5f, rings, false);
    profile.pop_back();
    AddCap(profile, 0.0f, 0.5f, rings, true);
    return Revolve(profile, segments);
}

// Rounded ends a quarter of the height each, so a stretched capsule keeps
// its straight middle.
Triangles Capsule(int segments, int rings) {
    std::vector<ProfilePoint> profile;
    AddCap(profile, -0.25f, 0.25f, rings, false);
    AddCap(profile, 0.25f, 0.25f, rings, true);
    return Revolve(profile, segments);
}

Triangles Cylinder(int segments) {
    return Revolve({{0.0f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0.0f, 0.5f}}, segments);
}

Triangles Quad() {
    const glm::vec3 a{-0.5f, -0.5f, 0.0f}, b{0.5f, -0.5f, 0.0f}, c{0.5f, 0.5f, 0.0f}, d{-0.5f, 0.5f, 0.0f};
    const glm::vec3 front{0.0f, 0.0f, 1.0f};
    return {{a, front}, {b, front}, {c, front}, {a, front}, {c, front}, {d, front},
            {a, -front}, {c, -front}, {b, -front}, {a, -front}, {d, -front}, {c, -front}};
}
}  // namespace

std::vector<MeshVertex> BuildPrimitive(PrimitiveMesh mesh, PrimitiveDetail detail) {
    const bool full = detail == PrimitiveDetail::Full, tiny = detail == PrimitiveDetail::Tiny;
    const int segments = full ? kFullSegments : tiny ? kTinySegments : kCoarseSegments;
    const int rings = full ? 4 : tiny ? 1 : 2;
    switch (mesh) {
        case PrimitiveMesh::Box: return Box();
        case PrimitiveMesh::Sphere: return Sphere(segments, rings);
        case PrimitiveMesh::Cylinder: return Cylinder(segments);
        case PrimitiveMesh::Capsule: return Capsule(segments, full ? 3 : rings);
        case PrimitiveMesh::Quad: return Quad();
    }
    return Box();
}

}  // namespace schoolday::render
