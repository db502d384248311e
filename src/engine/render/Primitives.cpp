/*
 * Builds meshes out of simple shapes. Add lets Generate write one shape around its own origin,
 * through a Sink, as either a box, a profile turned around Y by Lathe or an outline given depth by
 * Extrude; it then places the result and keeps it as a piece with indices counted from zero. Build
 * joins the pieces slot by slot into one mesh, shifting their indices, and measures its bounds.
 * Triangles (a, b, c) are wound so that cross(b - a, c - a) points along the face normal, and new
 * shapes must keep to that.
 */
#include "engine/render/Primitives.h"

#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979f;

// Appends to the caller's two arrays and gives each vertex the same colour and emission. It only
// refers to the arrays, so they must outlive it.
struct Sink {
    std::vector<MeshVertex>& vertices;
    std::vector<uint32_t>& indices;
    glm::vec4 color;
    float emission;

    // The returned index counts from the start of the whole array, so it can go straight into
    // Triangle even when other vertices came before.
    uint32_t Vertex(glm::vec3 p, glm::vec3 n) {
        vertices.push_back({p, n, color, emission});
        return uint32_t(vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
};

// Face axes (normal, u, v) with cross(u, v) == normal.
struct Face {
    glm::vec3 n, u, v;
};
constexpr Face Faces[6] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};

// Each face has four corners of its own, 24 in all, because a shared corner could hold only one
// normal and the edges would shade round.
void SharpBox(Sink& s, glm::vec3 half) {
    for (const Face& f : Faces) {
        uint32_t corners[4];
        const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i)
            corners[i] = s.Vertex((f.n + f.u * signs[i].x + f.v * signs[i].y) * half, f.n);
        s.Triangle(corners[0], corners[1], corners[2]);
        s.Triangle(corners[0], corners[2], corners[3]);
    }
}

// A cube whose grid is pushed onto spheres at the corners: flat faces, rounded edges.
void RoundedBox(Sink& s, glm::vec3 half, float radius, int steps) {
    // A radius above the smallest half extent would make inner negative and turn the box inside
    // out.
    radius = std::min({radius, half.x, half.y, half.z});
    const glm::vec3 inner = half - radius;
    // Along each face axis: steps+1 coordinates on the negative side, then steps+1 on the positive one. The cell
    // between the two zeros is the flat middle of the face.
    std::vector<std::pair<float, float>> axis; // (coordinate on the unit cube, side)
    // With 2 steps the coordinates are -1, -0.5, 0 and then 0, 0.5, 1, six to a side. The callers'
    // steps must be at least 1, as they are divided by here.
    for (int k = 0; k <= steps; ++k)
        axis.emplace_back(-1 + float(k) / float(steps), -1.0f);
    for (int k = 0; k <= steps; ++k)
        axis.emplace_back(float(k) / float(steps), 1.0f);
    const int n = int(axis.size());
    for (const Face& f : Faces) {
        const uint32_t base = uint32_t(s.vertices.size());
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const glm::vec3 q = f.n + f.u * axis[i].first + f.v * axis[j].first;
                const glm::vec3 side = f.n + f.u * axis[i].second + f.v * axis[j].second;
                const glm::vec3 d = glm::normalize(q);
                // The direction d gives the place on the corner's sphere, and side picks which
                // corner's centre it is added to. With half 1 and radius 0.2, the two zeros land
                // at -0.8 and 0.8 with the same normal, which makes the flat middle.
                s.Vertex(d * radius + side * inner, d);
            }
        for (int j = 0; j + 1 < n; ++j)
            for (int i = 0; i + 1 < n; ++i) {
                const uint32_t a = base + uint32_t(j * n + i), b = a + 1, c = a + uint32_t(n) + 1, d = a + uint32_t(n);
                s.Triangle(a, b, c);
                s.Triangle(a, c, d);
            }
    }
}

// A profile of (radius, height) points turned around Y. Corners sharper than about 50 degrees get split
// normals; points on the axis get the axis as their normal, so poles and caps shade flat.
void Lathe(Sink& s, const std::vector<glm::vec2>& profile, int segments, bool closed) {
    const size_t count = profile.size();
    // An open profile of 4 points has 3 spans; a closed one has a fourth, from the last point back
    // to the first.
    const size_t spans = closed ? count : count - 1;
    // The normal lies to the right of the direction of travel: a span going straight up, (0, 1),
    // gives (1, 0), away from the axis. Profiles must therefore run upwards on their outer side.
    // Repeated points give a zero normal.
    auto segmentNormal = [&](size_t k) {
        const glm::vec2 d = profile[(k + 1) % count] - profile[k];
        const float len = glm::length(d);
        return len > 1e-7f ? glm::vec2(d.y, -d.x) / len : glm::vec2(0);
    };
    const float sharp = std::cos(50.0f * Pi / 180.0f);
    // The normal of a span at one of its two ends, averaged with the neighbouring span's unless
    // the corner is sharp. A sphere of 4 rings turns 45 degrees at each ring and shades smooth;
    // one of 3 rings turns 60 and shows facets.
    auto endNormal = [&](size_t point, size_t span) {
        const glm::vec2 own = segmentNormal(span);
        // The slope test leaves out steep cone tips: with radius 0.5 and height 1 the normal's y
        // is about 0.45, so the tip keeps the slant of its side.
        if (profile[point].x <= 1e-6f && std::abs(own.y) > 0.7f) // a pole or the middle of a cap
            return glm::vec2(0, own.y < 0 ? -1.0f : 1.0f);
        // Lathe asks for the start of span k with point k and for its end with the point after it,
        // so equal numbers mean the start.
        const bool start = point == span;
        const bool hasOther = closed || (start ? point > 0 : point + 1 < count);
        if (!hasOther)
            return own;
        const size_t otherSpan = start ? (span + spans - 1) % spans : (span + 1) % spans;
        const glm::vec2 other = segmentNormal(otherSpan);
        if (glm::dot(own, other) < sharp || glm::length(other) == 0)
            return own;
        return glm::normalize(own + other);
    };
    for (size_t k = 0; k < spans; ++k) {
        const size_t a = k, b = (k + 1) % count;
        const glm::vec2 pa = profile[a], pb = profile[b];
        if (glm::length(pb - pa) < 1e-7f)
            continue;
        const glm::vec2 na = endNormal(a, k), nb = endNormal(b, k);
        const uint32_t base = uint32_t(s.vertices.size());
        // The last column repeats the first at a full turn, so a span has 2 * (segments + 1)
        // vertices. Spans share none, which lets a corner have a different normal on each side.
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2 * Pi * float(j) / float(segments);
            const float c = std::cos(phi), sn = std::sin(phi);
            s.Vertex({pa.x * c, pa.y, pa.x * sn}, {na.x * c, na.y, na.x * sn});
            s.Vertex({pb.x * c, pb.y, pb.x * sn}, {nb.x * c, nb.y, nb.x * sn});
        }
        for (int j = 0; j < segments; ++j) {
            const uint32_t a0 = base + uint32_t(2 * j), b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
            // On the axis the two points of a column pair coincide, and the triangle between them
            // would have no area. The tolerance is needed because the sine of Pi in float is not
            // exactly zero. A cylinder of 12 segments gets 12 + 24 + 12 triangles.
            if (pa.x > 1e-6f)
                s.Triangle(a0, b0, a1);
            if (pb.x > 1e-6f)
                s.Triangle(a1, b0, b1);
        }
    }
}

float Cross2(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// True only for a proper crossing: segments that merely touch, or lie on one line, do not count.
bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    const float d1 = Cross2(b - a, c - a), d2 = Cross2(b - a, d - a), d3 = Cross2(d - c, a - c),
                d4 = Cross2(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// Ear clipping of a simple counter-clockwise polygon.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& poly) {
    std::vector<uint32_t> left(poly.size()), out;
    for (size_t i = 0; i < poly.size(); ++i)
        left[i] = uint32_t(i);
    auto inside = [](glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
    };
    size_t guard = 0;
    while (left.size() > 3 && guard++ < poly.size() * poly.size()) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            const uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                           ic = left[(i + 1) % left.size()];
            const glm::vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            if (Cross2(b - a, c - b) <= 0)
                continue; // reflex or flat
            bool empty = true;
            // Points at the same place as a corner of the ear are passed over, since the inside
            // test counts the border and they would block it.
            for (uint32_t other : left)
                if (other != ia && other != ib && other != ic && poly[other] != a && poly[other] != b &&
                    poly[other] != c && inside(poly[other], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty)
                continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped)
            throw std::invalid_argument("the outline crosses itself");
    }
    if (left.size() == 3)
        out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

void Extrude(Sink& s, std::vector<glm::vec2> outline, float depth) {
    // An outline may repeat its first point at the end; left in, that would make an edge without
    // length.
    if (outline.size() >= 2 && outline.front() == outline.back())
        outline.pop_back();
    if (outline.size() < 3)
        throw std::invalid_argument("an outline needs at least three points");
    // This sum is twice the signed area: positive for a counter-clockwise outline, 2 for a unit
    // square. Triangulate and the side normals both rely on that direction, hence the reversal
    // below.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    if (std::abs(area) < 1e-9f)
        throw std::invalid_argument("the outline encloses no area");
    if (area < 0)
        std::reverse(outline.begin(), outline.end());
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j)
            if ((j + 1) % n != i && SegmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n]))
                throw std::invalid_argument("the outline crosses itself");
    const auto caps = Triangulate(outline);
    const float z0 = -depth / 2, z1 = depth / 2;
    const uint32_t front = uint32_t(s.vertices.size());
    for (auto p : outline)
        s.Vertex({p, z0}, {0, 0, -1});
    const uint32_t back = uint32_t(s.vertices.size());
    for (auto p : outline)
        s.Vertex({p, z1}, {0, 0, 1});
    // Both caps use the same triangles, and the one at z0 swaps two corners because it faces the
    // other way.
    for (size_t t = 0; t < caps.size(); t += 3) {
        s.Triangle(back + caps[t], back + caps[t + 1], back + caps[t + 2]);
        s.Triangle(front + caps[t], front + caps[t + 2], front + caps[t + 1]);
    }
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 p = outline[i], q = outline[(i + 1) % n];
        const glm::vec2 e = q - p;
        if (glm::length(e) < 1e-7f)
            continue;
        const glm::vec3 normal = glm::normalize(glm::vec3(e.y, -e.x, 0));
        const uint32_t a = s.Vertex({p, z0}, normal), b = s.Vertex({q, z0}, normal), c = s.Vertex({q, z1}, normal),
                       d = s.Vertex({p, z1}, normal);
        s.Triangle(a, b, d);
        s.Triangle(b, c, d);
    }
}

// Gives steps + 1 points from the bottom up: angle 0 is straight below the center, Pi / 2 is
// outwards and Pi is straight above. This is the direction in which Lathe's normals point
// outwards.
std::vector<glm::vec2> Arc(glm::vec2 center, float radius, float from, float to, int steps) {
    std::vector<glm::vec2> out;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * float(i) / float(steps);
        out.push_back(center + radius * glm::vec2(std::sin(a), -std::cos(a)));
    }
    return out;
}

} // namespace

void MeshBuilder::Generate(const Primitive& p, std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices) {
    Sink s{vertices, indices, p.color, p.emission};
    // Zero or less means 12 segments, and smaller positive numbers rise to 3, the fewest that
    // enclose a volume. The rounded box reads p.segments itself, so there zero means one step.
    const int segments = p.segments > 0 ? std::max(3, p.segments) : 12;
    const int rings = std::max(2, p.rings);
    switch (p.shape) {
    case PrimitiveShape::Box:
        if (p.rounding <= 0)
            SharpBox(s, p.size * 0.5f);
        else
            RoundedBox(s, p.size * 0.5f, p.rounding, std::clamp(p.segments, 1, 4));
        break;
    case PrimitiveShape::Sphere:
        Lathe(s, Arc({0, 0}, p.radius, 0, Pi, rings), segments, false);
        break;
    case PrimitiveShape::Capsule: {
        // The height includes both round ends: height 2 with radius 0.5 leaves 0.5 on each side of
        // the middle. At a height of two radii or less the capsule becomes a sphere.
        const float straight = std::max(0.0f, p.height / 2 - p.radius);
        auto profile = Arc({0, -straight}, p.radius, 0, Pi / 2, rings);
        auto top = Arc({0, straight}, p.radius, Pi / 2, Pi, rings);
        if (straight == 0)
            top.erase(top.begin());
        profile.insert(profile.end(), top.begin(), top.end());
        Lathe(s, profile, segments, false);
        break;
    }
    case PrimitiveShape::Cylinder:
        Lathe(s, {{0, -p.height / 2}, {p.radius, -p.height / 2}, {p.radius, p.height / 2}, {0, p.height / 2}}, segments,
              false);
        break;
    case PrimitiveShape::Cone: {
        std::vector<glm::vec2> profile{{0, -p.height / 2}, {p.radius, -p.height / 2}, {p.topRadius, p.height / 2}};
        // Without a top radius the profile already ends on the axis, so it needs no cap.
        if (p.topRadius > 0)
            profile.push_back({0, p.height / 2});
        Lathe(s, profile, segments, false);
        break;
    }
    case PrimitiveShape::Torus: {
        std::vector<glm::vec2> profile;
        // The first point is not repeated, because the closed Lathe joins the last one to it. Here
        // rings counts the points around the tube and segments the steps around the axis.
        for (int i = 0; i < rings; ++i) {
            const float a = 2 * Pi * float(i) / float(rings);
            profile.push_back({p.radius + p.tube * std::cos(a), p.tube * std::sin(a)});
        }
        Lathe(s, profile, segments, true);
        break;
    }
    case PrimitiveShape::Lathe:
        if (p.points.size() < 2)
            throw std::invalid_argument("a lathe needs at least two points");
        for (auto q : p.points)
            if (q.x < 0)
                throw std::invalid_argument("a lathe's radii cannot be negative");
        Lathe(s, p.points, segments, false);
        break;
    case PrimitiveShape::Extrude:
        Extrude(s, p.points, p.depth);
        break;
    }
}

void MeshBuilder::Add(const Primitive& primitive) {
    Piece piece;
    piece.slot = std::max(0, primitive.slot);
    Generate(primitive, piece.vertices, piece.indices);
    // Read from the right: scale first, then rotation, then position, so the scale acts along the
    // shape's own axes.
    const glm::mat4 m = glm::translate(glm::mat4(1), primitive.position) *
                        glm::mat4_cast(Transform::FromEuler(primitive.rotation)) *
                        glm::scale(glm::mat4(1), primitive.scale);
    // Under uneven scale, normals turned by m itself would no longer stand at right angles to the
    // surface; the inverse transpose keeps them so.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    for (auto& v : piece.vertices) {
        v.position = glm::vec3(m * glm::vec4(v.position, 1));
        const glm::vec3 n = normalMatrix * v.normal;
        v.normal = glm::length(n) > 0 ? glm::normalize(n) : v.normal;
    }
    if (glm::determinant(glm::mat3(m)) < 0) // a mirrored shape turns inside out unless its triangles are flipped
        for (size_t i = 0; i + 2 < piece.indices.size(); i += 3)
            std::swap(piece.indices[i + 1], piece.indices[i + 2]);
    _pieces.push_back(std::move(piece));
}

size_t MeshBuilder::TriangleCount() const {
    size_t count = 0;
    for (const auto& piece : _pieces)
        count += piece.indices.size() / 3;
    return count;
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    // An empty builder still gives one empty submesh. Pieces in slots 0 and 2 give three, the
    // middle one without indices, so a submesh's place always equals its slot.
    int slots = 1;
    for (const auto& piece : _pieces)
        slots = std::max(slots, piece.slot + 1);
    mesh->subMeshes.resize(size_t(slots));
    for (int slot = 0; slot < slots; ++slot) {
        SubMesh& sub = mesh->subMeshes[size_t(slot)];
        sub.firstIndex = uint32_t(mesh->indices.size());
        for (const auto& piece : _pieces) {
            if (piece.slot != slot)
                continue;
            const uint32_t base = uint32_t(mesh->vertices.size());
            for (auto v : piece.vertices) {
                // The offset is applied to a copy, so the pieces stay as they are and Build can be
                // called again after more are added.
                v.position -= _offset;
                // One vertex with alpha below 1 makes the whole submesh translucent.
                sub.translucent = sub.translucent || v.color.a < 1;
                mesh->vertices.push_back(v);
            }
            for (uint32_t i : piece.indices)
                mesh->indices.push_back(base + i);
        }
        sub.indexCount = uint32_t(mesh->indices.size()) - sub.firstIndex;
    }
    if (!mesh->vertices.empty()) {
        mesh->bounds = {mesh->vertices[0].position, mesh->vertices[0].position};
        for (const auto& v : mesh->vertices) {
            mesh->bounds.min = glm::min(mesh->bounds.min, v.position);
            mesh->bounds.max = glm::max(mesh->bounds.max, v.position);
        }
    }
    return mesh;
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    // The three bits of i choose min or max per axis: i = 5 is max x, min y, max z. The result
    // encloses the turned box and can be larger than it: a unit cube turned 45 degrees around Y
    // gets a width of about 1.41.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        const glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1));
        if (i == 0)
            out = {p, p};
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

} // namespace Engine
