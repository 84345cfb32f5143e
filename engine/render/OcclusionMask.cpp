#include "engine/render/OcclusionMask.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// The bits first..last of one word (0 <= first <= last < 64).
std::uint64_t Bits(int first, int last) {
    const std::uint64_t upTo = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << first) - 1);
}
}  // namespace

void OcclusionMask::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    words_ = (width_ + kBits - 1) / kBits;
    bits_.assign(static_cast<std::size_t>(words_) * height_, 0);
}

void OcclusionMask::SetSpan(int y, int first, int last) {
    std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * words_];
    for (int w = first / kBits; w <= last / kBits; ++w) {
        row[w] |= Bits(std::max(first - w * kBits, 0), std::min(last - w * kBits, kBits - 1));
    }
}

bool OcclusionMask::SpanSet(int y, int first, int last) const {
    const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * words_];
    for (int w = first / kBits; w <= last / kBits; ++w) {
        const std::uint64_t want = Bits(std::max(first - w * kBits, 0), std::min(last - w * kBits, kBits - 1));
        if ((row[w] & want) != want) return false;
    }
    return true;
}

void OcclusionMask::AddDisc(float x, float y, float radius) {
    const float r = radius - kSnapMarginPixels;
    if (r <= 0.0f) return;
    const int top = std::max(0, static_cast<int>(std::ceil(y - r - 0.5f)));
    const int bottom = std::min(height_ - 1, static_cast<int>(std::floor(y + r - 0.5f)));
    for (int row = top; row <= bottom; ++row) {
        const float dy = static_cast<float>(row) + 0.5f - y;
        const float squared = r * r - dy * dy;
        if (squared < 0.0f) continue;
        const float half = std::sqrt(squared);
        const int first = std::max(0, static_cast<int>(std::ceil(x - half - 0.5f)));
        const int last = std::min(width_ - 1, static_cast<int>(std::floor(x + half - 0.5f)));
        if (first <= last) SetSpan(row, first, last);
    }
}

bool OcclusionMask::Slice(std::span<const Vector2> polygon, float y, float& minX, float& maxX) {
    minX = INFINITY, maxX = -INFINITY;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((a.y < y) == (b.y < y)) continue;
        const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
    }
    return minX <= maxX;
}

void OcclusionMask::AddPolygon(std::span<const Vector2> polygon) {
    if (polygon.size() < 3) return;
    float minY = polygon[0].y, maxY = minY;
    for (const Vector2& p : polygon) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    const int top = std::max(0, static_cast<int>(std::ceil(minY + kSnapMarginPixels - 0.5f)));
    const int bottom = std::min(height_ - 1, static_cast<int>(std::floor(maxY - kSnapMarginPixels - 0.5f)));
    for (int row = top; row <= bottom; ++row) {
        // A convex polygon's left side bulges out and its right side too, so what it holds
        // over the whole band of the row's centre and margin is given by the band's edges.
        const float centre = static_cast<float>(row) + 0.5f;
        float left0, right0, left1, right1;
        if (!Slice(polygon, centre - kSnapMarginPixels, left0, right0) ||
            !Slice(polygon, centre + kSnapMarginPixels, left1, right1)) {
            continue;
        }
        const float left = std::max(left0, left1) + kSnapMarginPixels, right = std::min(right0, right1) - kSnapMarginPixels;
        const int first = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int last = std::min(width_ - 1, static_cast<int>(std::floor(right - 0.5f)));
        if (first <= last) SetSpan(row, first, last);
    }
}

void OcclusionMask::Rows(float minY, float maxY, int& top, int& bottom) const {
    top = std::max(0, static_cast<int>(std::ceil(minY - kSnapMarginPixels - 0.5f)));
    bottom = std::min(height_ - 1, static_cast<int>(std::floor(maxY + kSnapMarginPixels - 0.5f)));
}

bool OcclusionMask::RowCovered(int y, float minX, float maxX) const {
    const int first = std::max(0, static_cast<int>(std::ceil(minX - kSnapMarginPixels - 0.5f)));
    const int last = std::min(width_ - 1, static_cast<int>(std::floor(maxX + kSnapMarginPixels - 0.5f)));
    return first > last || SpanSet(y, first, last);
}

bool OcclusionMask::Covers(float minX, float minY, float maxX, float maxY) const {
    int top = 0, bottom = 0;
    Rows(minY, maxY, top, bottom);
    for (int row = top; row <= bottom; ++row) {
        if (!RowCovered(row, minX, maxX)) return false;
    }
    return true;
}

bool OcclusionMask::Covers(std::span<const Vector2> polygon) const {
    if (polygon.empty()) return true;
    // Each edge once, top end first, with its slope, so that a row costs no division.
    edges_.clear();
    float minY = polygon[0].y, maxY = minY;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (a.y > b.y) std::swap(a, b);
        const float dy = b.y - a.y;
        edges_.push_back({a.y, b.y, a.x, b.x, dy > 0.0f ? (b.x - a.x) / dy : 0.0f});
        minY = std::min(minY, a.y), maxY = std::max(maxY, b.y);
    }
    int top = 0, bottom = 0;
    Rows(minY, maxY, top, bottom);
    for (int row = top; row <= bottom; ++row) {
        // The polygon's extent across the band of centres within the margin of this row:
        // the ends of its edges cut to the band.
        const float y0 = static_cast<float>(row) + 0.5f - kSnapMarginPixels;
        const float y1 = static_cast<float>(row) + 0.5f + kSnapMarginPixels;
        float minX = INFINITY, maxX = -INFINITY;
        for (const Edge& e : edges_) {
            if (e.bottomY < y0 || e.topY > y1) continue;
            const float xAt0 = e.topY >= y0 ? e.topX : e.topX + e.slope * (y0 - e.topY);
            const float xAt1 = e.bottomY <= y1 ? e.bottomX : e.topX + e.slope * (y1 - e.topY);
            minX = std::min({minX, xAt0, xAt1});
            maxX = std::max({maxX, xAt0, xAt1});
        }
        if (minX <= maxX && !RowCovered(row, minX, maxX)) return false;
    }
    return true;
}

}  // namespace engine
