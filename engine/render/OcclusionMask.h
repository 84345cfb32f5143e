// Which pixels of a camera's view are already hidden for good, for drawings walked from the
// last drawn to the first: a bit a pixel, set inside the solid discs of drawings that come
// later. A drawing whose every pixel is set needs no drawing at all.
// Pixels count from the top left of the view; pixel (x, y) has its centre at (x + 0.5,
// y + 0.5). Both questions keep a margin for the rasteriser's snapping of vertices to its
// sub-pixel grid: discs are taken a little smaller, boxes a little larger.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class OcclusionMask {
public:
    static constexpr float kSnapMarginPixels = 0.5f;  // taken off discs, added to boxes

    // Every pixel of a width x height view uncovered.
    void Reset(int width, int height);
    // Marks the pixels whose centres lie inside the disc.
    void AddDisc(float x, float y, float radius);
    // Marks the pixels whose centres lie inside a convex polygon (corners in order).
    void AddPolygon(std::span<const Vector2> polygon);
    // True when every pixel whose centre lies inside the box is marked (pixels outside the
    // view are never drawn, so they count as marked).
    bool Covers(float minX, float minY, float maxX, float maxY) const;
    // Likewise for the pixels whose centres lie inside a convex polygon (corners in order).
    bool Covers(std::span<const Vector2> polygon) const;

private:
    static constexpr int kBits = 64;
    // Blocks of kBlock x kBlock pixels, a bit each, set when all their pixels are: a drawing
    // well inside what is hidden is answered a band of rows at a time.
    static constexpr int kBlock = 8;
    static constexpr int kBlocksAWord = kBits / kBlock;  // of a row's words
    // Sets, or tests, bits first..last (inclusive) of row y.
    void SetSpan(int y, int first, int last);
    bool SpanSet(int y, int first, int last) const;
    // Marks the blocks of rows top..bottom and pixels first..last that have become full.
    void UpdateBlocks(int top, int bottom, int first, int last);
    // Whether the blocks of a band (kBlock rows) holding pixels first..last are all full.
    bool BlocksFull(int band, int first, int last) const;
    // Whether rows top..bottom are covered where `extent(firstRow, lastRow, minX, maxX)`
    // says the drawing lies across those rows' centres (false: nowhere).
    template <class Extent>
    bool RowsCovered(int top, int bottom, Extent extent) const;
    // The pixels of a line of `count` whose centres lie within [min, max], grown by the margin.
    static void Pixels(float min, float max, int count, int& first, int& last);
    void Columns(float minX, float maxX, int& first, int& last) const;  // along a row
    void Rows(float minY, float maxY, int& top, int& bottom) const;     // down a column
    // Where the horizontal line at y crosses the polygon; false when it misses it.
    static bool Slice(std::span<const Vector2> polygon, float y, float& minX, float& maxX);

    // A polygon's edge, top end first, for the rows it crosses.
    struct Edge {
        float topY, bottomY, topX, bottomX, slope;  // slope: x per y
    };

    int width_ = 0, height_ = 0, words_ = 0;  // words a row
    std::vector<std::uint64_t> bits_;
    int blockWords_ = 0;  // words a band of blocks
    std::vector<std::uint64_t> blocks_;
    mutable std::vector<Edge> edges_;  // scratch of Covers, kept to spare its allocation
};

}  // namespace engine
