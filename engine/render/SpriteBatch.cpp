// Vertices are projected on the CPU as polygons arrive and kept in arrival order; sorting
// moves only item records. Before drawing, the sorted items are walked from the last to the
// first over an occlusion mask: an item whose bounds the mask covers is hidden, and the solid
// disc of one that is not is added to the mask for those before it.
// Submitting walks the sorted items and copies the polygons of each run of equal textures
// and blending into one compact vertex list for one geometry call, so SDL never looks at
// vertices the call does not draw.
#include "engine/render/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/ConvexClip.h"

namespace engine {

namespace {
// SDL's GL driver wants texture coordinates in 0..1; textures clamp at their edges anyway.
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// A plane faces the camera when its normal is this close to the view axis (cosine).
constexpr float kFacingCosine = 0.9999f;
// An item partly hidden is cut into cells about this size (pixels), two to kMaxCuts a side.
constexpr float kCutCellPixels = 128.0f;
// An item whose solid disc is at least this large (radius, pixels) is cut into cells of half
// that radius, and those inside the disc are drawn opaque: the extra call pays off.
constexpr float kSplitSolidPixels = 64.0f;
}  // namespace

void SpriteBatch::Begin(const CameraView& view) {
    view_ = view;
    vertices_.clear();
    indices_.clear();
    items_.clear();
    solidParts_.clear();
    shapes_ = 0;
}

void SpriteBatch::BeginItem(int renderQueue, int sortingOrder, float depth, GpuTexture* texture) {
    Item item{};
    item.renderQueue = renderQueue;
    item.sortingOrder = sortingOrder;
    item.depth = depth;
    item.arrival = static_cast<int>(items_.size());
    item.texture = texture;
    item.firstVertex = static_cast<int>(vertices_.size());
    item.firstIndex = static_cast<int>(indices_.size());
    item.solidPart = -1;
    items_.push_back(item);
}

void SpriteBatch::AddQuad(const Vector3 (&corners)[4], Rect uv, Color32 color) {
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    AddPolygon(corners, uvs, color);
}

void SpriteBatch::AddPolygon(std::span<const Vector3> corners, std::span<const Vector2> uvs, Color32 color) {
    if (items_.empty() || corners.size() < 3 || uvs.size() != corners.size()) return;
    // Into SDL's viewport pixels: origin at the top left of the camera's rectangle.
    const float left = view_.pixelRect.x, top = view_.pixelRect.yMax();
    const std::size_t first = vertices_.size();
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 screen = view_.WorldToScreen(corners[i]);
        if (!view_.orthographic && screen.z < view_.nearClip) {
            vertices_.resize(first);
            return;
        }
        const Vertex2D v{screen.x - left, top - screen.y, color.r, color.g, color.b, color.a,
                         Clamp01(uvs[i].x), Clamp01(uvs[i].y)};
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        vertices_.push_back(v);
    }
    if (maxX < 0.0f || minX > view_.pixelRect.width || maxY < 0.0f || minY > view_.pixelRect.height) {
        vertices_.resize(first);
        return;
    }
    Item& item = items_.back();
    if (item.vertexCount == 0) {
        item.minX = minX, item.maxX = maxX, item.minY = minY, item.maxY = maxY;
    } else {
        item.minX = std::min(item.minX, minX), item.maxX = std::max(item.maxX, maxX);
        item.minY = std::min(item.minY, minY), item.maxY = std::max(item.maxY, maxY);
    }
    const int base = static_cast<int>(first) - item.firstVertex;
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
    item.vertexCount += static_cast<int>(corners.size());
    ++item.shapeCount;
    item.indexCount = static_cast<int>(indices_.size()) - item.firstIndex;
    ++shapes_;
}

void SpriteBatch::MarkOpaque() {
    if (!items_.empty()) items_.back().opaque = true;
}

void SpriteBatch::MarkSolid(Vector3 centre, float radius, Vector3 normal) {
    if (items_.empty() || !view_.orthographic || radius <= 0.0f) return;
    // Only a disc facing the camera stays a disc of that radius on screen.
    const float facing = std::fabs(Vector3::Dot(normal, view_.forward));
    if (facing < kFacingCosine * normal.Magnitude() * view_.forward.Magnitude()) return;
    const Vector3 screen = view_.WorldToScreen(centre);
    Item& item = items_.back();
    item.solidX = screen.x - view_.pixelRect.x;
    item.solidY = view_.pixelRect.yMax() - screen.y;
    item.solidRadius = radius * view_.PixelsPerUnit(0.0f);
}

void SpriteBatch::PolygonCorners(const Item& item, std::vector<Vector2>& into) const {
    into.clear();
    for (int i = 0; i < item.vertexCount; ++i) {
        const Vertex2D& v = vertices_[item.firstVertex + i];
        into.push_back({v.x, v.y});
    }
}

void SpriteBatch::PolygonCorners(const Item& item) { PolygonCorners(item, opaqueCorners_); }

bool SpriteBatch::HideCoveredPart(Item& item) {
    // The whole item first: a hidden one costs a single pass over its rows.
    if (item.shapeCount != 1) {
        item.hidden = mask_.Covers(item.minX, item.minY, item.maxX, item.maxY);
    } else {
        PolygonCorners(item, corners_);
        item.hidden = mask_.Covers(corners_);
        if (!item.hidden) CutCovered(item);
    }
    if (item.hidden) ++hidden_;
    return item.hidden;
}

namespace {

bool Before(const Vertex2D& a, const Vertex2D& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

// Rounds half up, as lround does for these never-negative values, without its library call.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(a + (static_cast<float>(b) - a) * t + 0.5f);
}

Vertex2D Lerp(const Vertex2D& a, const Vertex2D& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t),
            Mix(a.a, b.a, t), a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

}  // namespace

// Cuts `polygon` at `at` along x (or y) into the part before and the part after, both from
// the same corners, so that the two share their cut corners bit for bit.
void SpriteBatch::CutAt(std::vector<Vertex2D>& polygon, std::vector<Vertex2D>& before, float at, bool alongX) {
    auto offset = [=](const Vertex2D& v) { return (alongX ? v.x : v.y) - at; };
    SplitConvex(polygon, before, cutScratch_, offset, Before, Lerp);
    polygon.swap(cutScratch_);
}

void SpriteBatch::CutCovered(Item& item) {
    // The item's polygon cut into a grid of cells over its bounds: columns first, then each
    // column into cells, each cut made once for the pieces on both sides of it.
    const float size = SplitsSolid(item) ? std::min(kCutCellPixels, item.solidRadius / 2.0f) : kCutCellPixels;
    const int columns = std::clamp(static_cast<int>(std::ceil((item.maxX - item.minX) / size)), 2, kMaxCuts);
    const int rows = std::clamp(static_cast<int>(std::ceil((item.maxY - item.minY) / size)), 2, kMaxCuts);
    cells_.resize(static_cast<std::size_t>(columns) * rows);
    std::vector<Vertex2D>& rest = polygon_;
    rest.assign(vertices_.begin() + item.firstVertex, vertices_.begin() + item.firstVertex + item.vertexCount);
    std::size_t cell = 0;
    for (int c = 0; c < columns; ++c) {
        if (c + 1 < columns) {
            CutAt(rest, column_, item.minX + (item.maxX - item.minX) * static_cast<float>(c + 1) / columns, true);
        } else {
            column_.swap(rest);
        }
        for (int r = 0; r < rows; ++r, ++cell) {
            if (r + 1 < rows) {
                CutAt(column_, cells_[cell], item.minY + (item.maxY - item.minY) * static_cast<float>(r + 1) / rows, false);
            } else {
                cells_[cell].swap(column_);
            }
        }
    }
    covered_.assign(cells_.size(), false);
    insideSolid_.assign(cells_.size(), false);
    bool anyCovered = false, anyInside = false;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        corners_.clear();
        for (const Vertex2D& v : cells_[i]) corners_.push_back({v.x, v.y});
        covered_[i] = cells_[i].size() < 3 || mask_.Covers(corners_);
        insideSolid_[i] = !covered_[i] && InsideSolid(item, cells_[i]);
        anyCovered |= covered_[i];
        anyInside |= insideSolid_[i];
    }
    if (!anyCovered && !anyInside) return;
    // The cells still seen take the polygon's place; those inside the disc form its solid part.
    if (anyInside) {
        item.solidPart = static_cast<int>(solidParts_.size());
        solidParts_.push_back(item);
        KeepCells(solidParts_.back(), [this](std::size_t i) { return insideSolid_[i]; });
    }
    KeepCells(item, [this](std::size_t i) { return !covered_[i] && !insideSolid_[i]; });
    item.hidden = item.vertexCount == 0 && item.solidPart < 0;
}

bool SpriteBatch::SplitsSolid(const Item& item) {
    return !item.opaque && item.shapeCount == 1 && item.solidRadius >= kSplitSolidPixels;
}

bool SpriteBatch::InsideSolid(const Item& item, const std::vector<Vertex2D>& cell) const {
    if (!SplitsSolid(item)) return false;
    const float r = item.solidRadius - OcclusionMask::kSnapMarginPixels;
    if (r <= 0.0f) return false;
    return std::all_of(cell.begin(), cell.end(), [&](const Vertex2D& v) {
        const float dx = v.x - item.solidX, dy = v.y - item.solidY;
        return dx * dx + dy * dy <= r * r;
    });
}

template <class Take>
void SpriteBatch::KeepCells(Item& part, Take take) {
    part.firstVertex = static_cast<int>(vertices_.size());
    part.firstIndex = static_cast<int>(indices_.size());
    part.vertexCount = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (!take(i)) continue;
        const int base = part.vertexCount;
        const int n = static_cast<int>(cells_[i].size());
        vertices_.insert(vertices_.end(), cells_[i].begin(), cells_[i].end());
        for (int k = 1; k + 1 < n; ++k) indices_.insert(indices_.end(), {base, base + k, base + k + 1});
        part.vertexCount += n;
    }
    part.indexCount = static_cast<int>(indices_.size()) - part.firstIndex;
}

bool SpriteBatch::FillsView(const Item& item) const {
    if (!item.opaque || item.shapeCount != 1) return false;
    const float m = OcclusionMask::kSnapMarginPixels;
    const float w = view_.pixelRect.width + m, h = view_.pixelRect.height + m;
    const Vector2 corners[4] = {{-m, -m}, {w, -m}, {w, h}, {-m, h}};
    const Vertex2D* polygon = &vertices_[item.firstVertex];
    const int n = item.vertexCount;
    float twiceArea = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vertex2D &a = polygon[i], &b = polygon[(i + 1) % n];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    for (int i = 0; i < n; ++i) {
        const Vertex2D &a = polygon[i], &b = polygon[(i + 1) % n];
        for (const Vector2& c : corners) {
            if (((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * twiceArea < 0.0f) return false;
        }
    }
    return twiceArea != 0.0f;
}

bool SpriteBatch::HideCovered() {
    // Nothing drawn before an opaque drawing of the whole view shows, the clear included.
    std::size_t first = order_.size();
    while (first > 0 && !FillsView(*order_[first - 1])) --first;
    const bool filled = first > 0;
    if (filled) --first;
    for (std::size_t k = 0; k < first; ++k) order_[k]->hidden = true;
    hidden_ = static_cast<int>(first);
    // The mask is cleared only for a view that needs it: most views hold nothing solid.
    bool maskReady = false, anySolid = false;  // anySolid: something is in the mask
    auto readyMask = [&] {
        if (maskReady) return;
        mask_.Reset(static_cast<int>(std::ceil(view_.pixelRect.width)), static_cast<int>(std::ceil(view_.pixelRect.height)));
        maskReady = true;
    };
    for (std::size_t k = order_.size(); k-- > first;) {
        Item& item = *order_[k];
        // An opaque item of one polygon hides all of it, not only its disc (and nothing
        // new when the mask already covers it).
        const bool opaquePolygon = item.opaque && item.shapeCount == 1;
        if (opaquePolygon) PolygonCorners(item);
        if (anySolid || SplitsSolid(item)) {
            readyMask();
            if (HideCoveredPart(item)) continue;
        }
        if (item.solidRadius <= 0.0f && !opaquePolygon) continue;
        readyMask();
        anySolid = true;
        if (opaquePolygon) {
            mask_.AddPolygon(opaqueCorners_);
        } else {
            mask_.AddDisc(item.solidX, item.solidY, item.solidRadius);
        }
    }
    return filled;
}

int SpriteBatch::Submit(RenderDevice& device, const Color* clear) {
    order_.clear();
    for (Item& item : items_) {
        if (item.vertexCount > 0) order_.push_back(&item);
    }
    std::sort(order_.begin(), order_.end(), [](const Item* a, const Item* b) {
        if (a->renderQueue != b->renderQueue) return a->renderQueue < b->renderQueue;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        if (a->depth != b->depth) return a->depth > b->depth;
        return a->arrival < b->arrival;
    });
    const bool filled = HideCovered();
    if (clear && !filled) device.Clear(*clear);
    std::erase_if(order_, [](const Item* item) { return item->hidden; });
    int calls = 0;
    std::size_t i = 0;
    while (i < order_.size()) {
        GpuTexture* texture = order_[i]->texture;
        const bool opaque = order_[i]->opaque;
        runVertices_.clear();
        runIndices_.clear();
        // A run ends after an item with a solid part, which is drawn right after it.
        const Item* solid = nullptr;
        for (; i < order_.size() && order_[i]->texture == texture && order_[i]->opaque == opaque && !solid; ++i) {
            AddToRun(*order_[i]);
            if (order_[i]->solidPart >= 0) solid = &solidParts_[order_[i]->solidPart];
        }
        if (!runIndices_.empty()) {
            device.Draw(texture, runVertices_, runIndices_, opaque ? BlendMode::Opaque : BlendMode::Blend);
            ++calls;
        }
        if (!solid) continue;
        runVertices_.clear();
        runIndices_.clear();
        AddToRun(*solid);
        device.Draw(texture, runVertices_, runIndices_, BlendMode::Opaque);
        ++calls;
    }
    return calls;
}

void SpriteBatch::AddToRun(const Item& item) {
    const int base = static_cast<int>(runVertices_.size());
    const auto vertices = vertices_.begin() + item.firstVertex;
    runVertices_.insert(runVertices_.end(), vertices, vertices + item.vertexCount);
    const auto indices = indices_.begin() + item.firstIndex;
    for (int k = 0; k < item.indexCount; ++k) runIndices_.push_back(base + indices[k]);
}

}  // namespace engine
