// Ear clipping: walk the path counter-clockwise; a corner whose turn is convex and whose
// triangle with its two neighbours holds no other corner is an "ear": emit that triangle and
// drop the corner, until three corners are left. A simple polygon of n corners always has an
// ear, so this ends after n - 2 triangles; a self-crossing path may run out of ears, and then
// the part already cut is kept.
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <array>

#include "engine/reflect/TypeDescription.h"

namespace engine {

REGISTER_COMPONENT(PolygonCollider2D) {
    d.Base<Collider2D>();
    d.Field("paths", &PolygonCollider2D::paths);
}

namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float TwiceSignedArea(const std::vector<Vector2>& path) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector2 a = path[i], b = path[(i + 1) % path.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

bool IsEar(const std::vector<Vector2>& corners, std::size_t i) {
    const std::size_t n = corners.size();
    const Vector2 a = corners[(i + n - 1) % n], b = corners[i], c = corners[(i + 1) % n];
    if (Cross(a, b, c) <= 0.0f) return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        if (InTriangle(corners[k], a, b, c)) return false;
    }
    return true;
}

// The path's triangles, counter-clockwise, in the path's own space.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> corners) {
    if (TwiceSignedArea(corners) < 0.0f) std::reverse(corners.begin(), corners.end());
    std::vector<std::array<Vector2, 3>> triangles;
    while (corners.size() > 3) {
        std::size_t ear = 0;
        while (ear < corners.size() && !IsEar(corners, ear)) ++ear;
        if (ear == corners.size()) return triangles;
        const std::size_t n = corners.size();
        triangles.push_back({corners[(ear + n - 1) % n], corners[ear], corners[(ear + 1) % n]});
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    triangles.push_back({corners[0], corners[1], corners[2]});
    return triangles;
}

}  // namespace

void PolygonCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& pieces, std::string& problem) const {
    for (std::size_t p = 0; p < paths.size(); ++p) {
        if (paths[p].size() < 3 || TwiceSignedArea(paths[p]) == 0.0f) {
            problem = "path " + std::to_string(p) + " has no area (" + std::to_string(paths[p].size()) + " points)";
            pieces.clear();
            return;
        }
        for (const auto& t : Triangulate(paths[p])) {
            pieces.push_back(Shape2D::Polygon({frame.Map(offset + t[0]), frame.Map(offset + t[1]), frame.Map(offset + t[2])}));
        }
    }
    if (paths.empty()) problem = "there is no path";
    KeepUsable(pieces, problem, "every piece");
}

}  // namespace engine
