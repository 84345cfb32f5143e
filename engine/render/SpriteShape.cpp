// The outline is the convex hull of the reach of every texel with alpha above zero (its
// square grown by half a texel), cut down to a few corners by pushing edges outwards, then
// cut to the rectangle. The solid disc is searched on a coarse grid of fully opaque texel
// centres and refined around the best one; a disc's radius is the distance to the reach of
// the nearest texel that is not fully opaque, or to the rectangle's edge.
#include "engine/render/SpriteShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/render/ConvexClip.h"

namespace engine {

namespace {

constexpr std::uint8_t kFullAlpha = 255;
// Bilinear sampling at a point blends the texels whose centres are less than one texel away
// on each axis, so texel (i, j) reaches the open square (i - 0.5, i + 1.5) x (j - 0.5, j + 1.5).
constexpr double kReach = 0.5;
constexpr int kSolidSearchSteps = 24;  // grid lines across the rectangle's shorter side

// The texels any sample inside the rectangle can reach; x1 and y1 are one past the last.
struct TexelBox {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

TexelBox Reached(const Image& image, Rect rect) {
    return {std::max(0, static_cast<int>(std::floor(rect.x)) - 1),
            std::max(0, static_cast<int>(std::floor(rect.y)) - 1),
            std::min(image.width, static_cast<int>(std::ceil(rect.xMax())) + 1),
            std::min(image.height, static_cast<int>(std::ceil(rect.yMax())) + 1)};
}

std::uint8_t AlphaAt(const Image& image, int x, int y) {
    return image.format == PixelFormat::RGBA32 ? image.Row(y)[x * 4 + 3] : kFullAlpha;
}

struct Point {
    double x, y;
    bool operator<(const Point& o) const { return x < o.x || (x == o.x && y < o.y); }
    bool operator==(const Point& o) const = default;
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
};

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double Turn(Point o, Point a, Point b) { return Cross(a - o, b - o); }

// The convex hull, counter-clockwise, without collinear corners (monotone chain).
std::vector<Point> Hull(std::vector<Point> points) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && Turn(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// Replacing edge (b, c) of a convex polygon ... a b c d ... by the corner where the lines
// through (a, b) and (c, d) meet beyond it keeps the polygon convex and around all it held.
// False when those lines do not meet on that side.
bool Merged(Point a, Point b, Point c, Point d, Point& corner, double& addedArea) {
    const Point along = b - a, back = d - c, edge = c - b;
    const double denominator = Cross(along, back);
    if (denominator <= 1e-12) return false;
    const double t = Cross(edge, back) / denominator;
    corner = {b.x + along.x * t, b.y + along.y * t};
    addedArea = 0.5 * std::fabs(Turn(b, corner, c));
    return true;
}

// Pushes edges out, the one that adds least area first, until at most `corners` are left.
void Simplify(std::vector<Point>& polygon, std::size_t corners) {
    while (polygon.size() > corners) {
        const std::size_t n = polygon.size();
        std::size_t best = n;
        Point bestCorner{};
        double bestArea = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < n; ++i) {
            Point corner;
            double area = 0.0;
            if (Merged(polygon[(i + n - 1) % n], polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n], corner, area) &&
                area < bestArea) {
                best = i, bestArea = area, bestCorner = corner;
            }
        }
        if (best == n) return;  // a convex polygon of five or more corners always has one
        polygon[best] = bestCorner;
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((best + 1) % n));
    }
}

// Keeps the part of the convex polygon where `side` (a signed distance) is not negative.
template <class Side>
std::vector<Point> ClipBy(const std::vector<Point>& polygon, Side side) {
    std::vector<Point> out;
    ClipConvex(polygon, out, side, [](const Point& a, const Point& b) { return a < b; },
               [](const Point& a, const Point& b, double t) { return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; });
    return out;
}

std::vector<Vector2> Outline(const Image& image, const TexelBox& box, Rect rect) {
    std::vector<Point> reach;
    for (int y = box.y0; y < box.y1; ++y) {
        int first = box.x1, last = -1;
        for (int x = box.x0; x < box.x1; ++x) {
            if (AlphaAt(image, x, y) == 0) continue;
            first = std::min(first, x);
            last = x;
        }
        if (last < 0) continue;
        for (double dy : {-kReach, 1.0 + kReach}) {
            reach.push_back({first - kReach, y + dy});
            reach.push_back({last + 1.0 + kReach, y + dy});
        }
    }
    if (reach.empty()) return {};
    std::vector<Point> polygon = Hull(std::move(reach));
    Simplify(polygon, SpriteShape::kMaxOutlineCorners);
    polygon = ClipBy(polygon, [&](Point p) { return p.x - rect.x; });
    polygon = ClipBy(polygon, [&](Point p) { return rect.xMax() - p.x; });
    polygon = ClipBy(polygon, [&](Point p) { return p.y - rect.y; });
    polygon = ClipBy(polygon, [&](Point p) { return rect.yMax() - p.y; });
    std::vector<Vector2> outline;
    for (const Point& p : polygon) outline.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return outline;
}

// For each row of the box, the nearest texel at or before, and at or after, each column
// that is not fully opaque (box-relative columns; -1 and width when there is none).
class NotSolid {
public:
    NotSolid(const Image& image, const TexelBox& box) : box_(box) {
        const std::size_t size = static_cast<std::size_t>(box.width()) * box.height();
        before_.resize(size), after_.resize(size);
        for (int row = 0; row < box.height(); ++row) {
            int* before = &before_[Index(0, row)];
            int* after = &after_[Index(0, row)];
            for (int col = 0, last = -1; col < box.width(); ++col) {
                if (AlphaAt(image, box.x0 + col, box.y0 + row) != kFullAlpha) last = col;
                before[col] = last;
            }
            for (int col = box.width() - 1, next = box.width(); col >= 0; --col) {
                if (AlphaAt(image, box.x0 + col, box.y0 + row) != kFullAlpha) next = col;
                after[col] = next;
            }
        }
    }

    bool Solid(int col, int row) const { return before_[Index(col, row)] != col; }

    // The radius of the largest open disc about `centre` (texture pixels) that no texel
    // short of full alpha reaches, at most `limit`.
    double Radius(Point centre, double limit) const {
        const int col = std::clamp(static_cast<int>(std::floor(centre.x)) - box_.x0, 0, box_.width() - 1);
        double squared = limit * limit;
        for (int row = 0; row < box_.height(); ++row) {
            const double dy = ReachGap(centre.y, box_.y0 + row);
            if (dy * dy >= squared) continue;
            const int before = before_[Index(col, row)], after = after_[Index(col, row)];
            for (int texel : {before, after}) {
                if (texel < 0 || texel >= box_.width()) continue;
                const double dx = ReachGap(centre.x, box_.x0 + texel);
                squared = std::min(squared, dx * dx + dy * dy);
            }
        }
        return std::sqrt(squared);
    }

private:
    // How far `at` lies outside the reach of texel `texel` along one axis.
    static double ReachGap(double at, int texel) {
        return std::max({0.0, texel - kReach - at, at - (texel + 1.0 + kReach)});
    }
    std::size_t Index(int col, int row) const { return static_cast<std::size_t>(row) * box_.width() + col; }

    TexelBox box_;
    std::vector<int> before_, after_;
};

double EdgeLimit(Rect rect, Point p) {
    return std::min({p.x - rect.x, rect.xMax() - p.x, p.y - rect.y, rect.yMax() - p.y});
}

// The best disc about the solid texel centres of the box every `step` texels around
// (cx, cy) within `span` texels of it (the whole box when span is negative).
void SearchSolid(const NotSolid& notSolid, const TexelBox& box, Rect rect, int step, int span, int cx, int cy,
                 SpriteShape& shape) {
    const int col0 = span < 0 ? 0 : std::max(0, cx - span), col1 = span < 0 ? box.width() - 1 : std::min(box.width() - 1, cx + span);
    const int row0 = span < 0 ? 0 : std::max(0, cy - span), row1 = span < 0 ? box.height() - 1 : std::min(box.height() - 1, cy + span);
    for (int row = row0; row <= row1; row += step) {
        for (int col = col0; col <= col1; col += step) {
            if (!notSolid.Solid(col, row)) continue;
            // The texel's centre, and on the fine search its corner too (a picture drawn
            // about a point between texels is solid about that point).
            for (const double offset : {0.5, 1.0}) {
                if (offset == 1.0 && step > 1) break;
                const Point centre{box.x0 + col + offset, box.y0 + row + offset};
                const double limit = EdgeLimit(rect, centre);
                if (limit <= shape.solidRadius) continue;
                const double radius = notSolid.Radius(centre, limit);
                if (radius > shape.solidRadius) {
                    shape.solidRadius = static_cast<float>(radius);
                    shape.solidCentre = {static_cast<float>(centre.x), static_cast<float>(centre.y)};
                }
            }
        }
    }
}

void FindSolidDisc(const Image& image, const TexelBox& box, Rect rect, SpriteShape& shape) {
    const NotSolid notSolid(image, box);
    const int step = std::max(1, std::min(box.width(), box.height()) / kSolidSearchSteps);
    SearchSolid(notSolid, box, rect, step, -1, 0, 0, shape);
    if (shape.solidRadius <= 0.0f || step == 1) return;
    const int cx = static_cast<int>(std::floor(shape.solidCentre.x)) - box.x0;
    const int cy = static_cast<int>(std::floor(shape.solidCentre.y)) - box.y0;
    SearchSolid(notSolid, box, rect, 1, step, cx, cy, shape);
}

bool AllSolid(const Image& image, const TexelBox& box) {
    if (image.format != PixelFormat::RGBA32) return true;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            if (AlphaAt(image, x, y) != kFullAlpha) return false;
        }
    }
    return true;
}

}  // namespace

SpriteShape SpriteShape::Of(const Image& image, Rect rect) {
    SpriteShape shape;
    const TexelBox box = Reached(image, rect);
    if (box.width() <= 0 || box.height() <= 0 || rect.width <= 0.0f || rect.height <= 0.0f) return shape;
    if (AllSolid(image, box)) {
        shape.opaque = true;
        shape.outline = {{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
        shape.solidCentre = rect.center();
        shape.solidRadius = std::min(rect.width, rect.height) * 0.5f;
        return shape;
    }
    shape.outline = Outline(image, box, rect);
    if (!shape.outline.empty()) FindSolidDisc(image, box, rect, shape);
    return shape;
}

}  // namespace engine
