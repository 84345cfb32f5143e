#include "engine/render/OcclusionMask.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr std::uint64_t kAllBits = ~std::uint64_t{0};

// The bits first..last of one word (0 <= first <= last < 64).
std::uint64_t Bits(int first, int last) { return (kAllBits >> (63 - last)) & (kAllBits << first); }

// A bit for each byte of the word whose bits are all set, the lowest byte's first: the
// zero bytes of its complement found without a loop, then their top bits gathered.
std::uint64_t FullBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F, kGather = 0x0102040810204080;
    const std::uint64_t rest = ~word;
    const std::uint64_t zeroTops = ~(((rest & kLow7) + kLow7) | rest | kLow7);
    return ((zeroTops >> 7) * kGather) >> 56;
}

// floor and ceil of a pixel coordinate as an int, in a few instructions where the library's
// take many. Far off the view it is held at a billion pixels, which an int holds.
constexpr float kFarPixels = 1e9f;
int Truncated(float v) { return static_cast<int>(std::clamp(v, -kFarPixels, kFarPixels)); }
int FloorToInt(float v) {
    const int i = Truncated(v);
    return i - (static_cast<float>(i) > v ? 1 : 0);
}
int CeilToInt(float v) {
    const int i = Truncated(v);
    return i + (static_cast<float>(i) < v ? 1 : 0);
}
}  // namespace

void OcclusionMask::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    words_ = (width_ + kBits - 1) / kBits;
    bits_.assign(static_cast<std::size_t>(words_) * height_, 0);
    blockWords_ = (words_ * kBlocksAWord + kBits - 1) / kBits;
    blocks_.assign(static_cast<std::size_t>(blockWords_) * ((height_ + kBlock - 1) / kBlock), 0);
}

void OcclusionMask::UpdateBlocks(int top, int bottom, int first, int last) {
    // A block is full when its rows all have its byte of the word set; rows below the view
    // count as set, since nothing is drawn there.
    for (int band = top / kBlock; band <= bottom / kBlock; ++band) {
        for (int w = first / kBits; w <= last / kBits; ++w) {
            std::uint64_t all = ~std::uint64_t{0};
            for (int row = band * kBlock; row < std::min((band + 1) * kBlock, height_); ++row) {
                all &= bits_[static_cast<std::size_t>(row) * words_ + w];
            }
            // A byte of the word is a block's row, so the word's blocks are eight bits in a row.
            const int block = w * kBlocksAWord;
            blocks_[static_cast<std::size_t>(band) * blockWords_ + block / kBits] |= FullBytes(all) << (block % kBits);
        }
    }
}

bool OcclusionMask::BlocksFull(int band, int first, int last) const {
    const std::uint64_t* row = &blocks_[static_cast<std::size_t>(band) * blockWords_];
    const int firstBlock = first / kBlock, lastBlock = last / kBlock;
    for (int w = firstBlock / kBits; w <= lastBlock / kBits; ++w) {
        const std::uint64_t want =
            Bits(std::max(firstBlock - w * kBits, 0), std::min(lastBlock - w * kBits, kBits - 1));
        if ((row[w] & want) != want) return false;
    }
    return true;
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
    const int top = std::max(0, CeilToInt(y - r - 0.5f));
    const int bottom = std::min(height_ - 1, FloorToInt(y + r - 0.5f));
    const int left = std::max(0, FloorToInt(x - r));
    const int right = std::min(width_ - 1, CeilToInt(x + r));
    if (top > bottom || left > right) return;
    for (int row = top; row <= bottom; ++row) {
        const float dy = static_cast<float>(row) + 0.5f - y;
        const float squared = r * r - dy * dy;
        if (squared < 0.0f) continue;
        const float half = std::sqrt(squared);
        const int first = std::max(0, CeilToInt(x - half - 0.5f));
        const int last = std::min(width_ - 1, FloorToInt(x + half - 0.5f));
        if (first <= last) SetSpan(row, first, last);
    }
    UpdateBlocks(top, bottom, left, right);
}

bool OcclusionMask::Slice(std::span<const Vector2> polygon, float y, float& minX, float& maxX) {
    minX = INFINITY, maxX = -INFINITY;
    for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const Vector2 a = polygon[before], b = polygon[i];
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
    const int top = std::max(0, CeilToInt(minY + kSnapMarginPixels - 0.5f));
    const int bottom = std::min(height_ - 1, FloorToInt(maxY - kSnapMarginPixels - 0.5f));
    int leftmost = width_, rightmost = -1;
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
        const int first = std::max(0, CeilToInt(left - 0.5f));
        const int last = std::min(width_ - 1, FloorToInt(right - 0.5f));
        if (first > last) continue;
        SetSpan(row, first, last);
        leftmost = std::min(leftmost, first), rightmost = std::max(rightmost, last);
    }
    if (leftmost <= rightmost) UpdateBlocks(top, bottom, leftmost, rightmost);
}

void OcclusionMask::Pixels(float min, float max, int count, int& first, int& last) {
    first = std::max(0, CeilToInt(min - kSnapMarginPixels - 0.5f));
    last = std::min(count - 1, FloorToInt(max + kSnapMarginPixels - 0.5f));
}

void OcclusionMask::Rows(float minY, float maxY, int& top, int& bottom) const { Pixels(minY, maxY, height_, top, bottom); }

void OcclusionMask::Columns(float minX, float maxX, int& first, int& last) const { Pixels(minX, maxX, width_, first, last); }

template <class Extent>
bool OcclusionMask::RowsCovered(int top, int bottom, Extent extent) const {
    // Whether some pixel of the drawing's own on the row is not set.
    auto rowShows = [&](int row) {
        float minX = 0.0f, maxX = 0.0f;
        int first = 0, last = 0;
        if (!extent(row, row, minX, maxX)) return false;
        Columns(minX, maxX, first, last);
        return first <= last && !SpanSet(row, first, last);
    };
    // A drawing in plain view most often shows at its middle row, so that is asked first.
    if (top <= bottom && rowShows((top + bottom) / 2)) return false;
    for (int bandTop = top - top % kBlock; bandTop <= bottom; bandTop += kBlock) {
        const int firstRow = std::max(top, bandTop), lastRow = std::min(bottom, bandTop + kBlock - 1);
        // The band's rows at once where its blocks are full, else row by row.
        float minX = 0.0f, maxX = 0.0f;
        int first = 0, last = 0;
        if (!extent(firstRow, lastRow, minX, maxX)) continue;
        Columns(minX, maxX, first, last);
        if (first > last || BlocksFull(bandTop / kBlock, first, last)) continue;
        // A row set across the band's extent is covered, since its own lies within it; only
        // the others are worked out exactly.
        for (int row = firstRow; row <= lastRow; ++row) {
            if (!SpanSet(row, first, last) && rowShows(row)) return false;
        }
    }
    return true;
}

bool OcclusionMask::Covers(float minX, float minY, float maxX, float maxY) const {
    int top = 0, bottom = 0;
    Rows(minY, maxY, top, bottom);
    return RowsCovered(top, bottom, [minX, maxX](int, int, float& left, float& right) {
        left = minX, right = maxX;
        return true;
    });
}

bool OcclusionMask::Covers(std::span<const Vector2> polygon) const {
    if (polygon.empty()) return true;
    // Each edge once, top end first, with its slope, so that a row costs no division.
    edges_.clear();
    float minY = polygon[0].y, maxY = minY;
    for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        Vector2 a = polygon[before], b = polygon[i];
        if (a.y > b.y) std::swap(a, b);
        const float dy = b.y - a.y;
        edges_.push_back({a.y, b.y, a.x, b.x, dy > 0.0f ? (b.x - a.x) / dy : 0.0f});
        minY = std::min(minY, a.y), maxY = std::max(maxY, b.y);
    }
    int top = 0, bottom = 0;
    Rows(minY, maxY, top, bottom);
    // The polygon's extent across the centres of rows first..last, each within the margin:
    // the ends of its edges cut to that band.
    return RowsCovered(top, bottom, [this](int firstRow, int lastRow, float& minX, float& maxX) {
        const float y0 = static_cast<float>(firstRow) + 0.5f - kSnapMarginPixels;
        const float y1 = static_cast<float>(lastRow) + 0.5f + kSnapMarginPixels;
        minX = INFINITY, maxX = -INFINITY;
        for (const Edge& e : edges_) {
            if (e.bottomY < y0 || e.topY > y1) continue;
            const float xAt0 = e.topY >= y0 ? e.topX : e.topX + e.slope * (y0 - e.topY);
            const float xAt1 = e.bottomY <= y1 ? e.bottomX : e.topX + e.slope * (y1 - e.topY);
            minX = std::min(minX, std::min(xAt0, xAt1));
            maxX = std::max(maxX, std::max(xAt0, xAt1));
        }
        return minX <= maxX;
    });
}

}  // namespace engine
