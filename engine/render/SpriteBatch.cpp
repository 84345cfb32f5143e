// Vertices are projected on the CPU as quads arrive and kept in arrival order; sorting moves
// only item records. Submitting walks the sorted items and copies the quads of each run of
// equal textures into one compact vertex list for one geometry call (four vertices and six
// indices a quad), so SDL never looks at vertices the call does not draw.
#include "engine/render/SpriteBatch.h"

#include <algorithm>

namespace engine {

namespace {
// SDL's GL driver wants texture coordinates in 0..1; textures clamp at their edges anyway.
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
}  // namespace

void SpriteBatch::Begin(const CameraView& view) {
    view_ = view;
    vertices_.clear();
    items_.clear();
}

void SpriteBatch::BeginItem(int renderQueue, int sortingOrder, float depth, GpuTexture* texture) {
    items_.push_back({renderQueue, sortingOrder, depth, static_cast<int>(items_.size()), texture,
                      static_cast<int>(vertices_.size()), 0});
}

void SpriteBatch::AddQuad(const Vector3 (&corners)[4], Rect uv, Color32 color) {
    if (items_.empty()) return;
    Vector3 screen[4];
    for (int i = 0; i < 4; ++i) {
        screen[i] = view_.WorldToScreen(corners[i]);
        if (!view_.orthographic && screen[i].z < view_.nearClip) return;
    }
    // Into SDL's viewport pixels: origin at the top left of the camera's rectangle.
    const float left = view_.pixelRect.x, top = view_.pixelRect.yMax();
    float minX = screen[0].x, maxX = minX, minY = screen[0].y, maxY = minY;
    for (const Vector3& s : screen) {
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    if (maxX < view_.pixelRect.x || minX > view_.pixelRect.xMax() || maxY < view_.pixelRect.y || minY > top) return;

    const float u0 = Clamp01(uv.x), u1 = Clamp01(uv.xMax()), v0 = Clamp01(uv.y), v1 = Clamp01(uv.yMax());
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({screen[i].x - left, top - screen[i].y, color.r, color.g, color.b, color.a, us[i], vs[i]});
    }
    ++items_.back().quadCount;
}

int SpriteBatch::Submit(RenderDevice& device) {
    order_.clear();
    for (const Item& item : items_) {
        if (item.quadCount > 0) order_.push_back(&item);
    }
    std::sort(order_.begin(), order_.end(), [](const Item* a, const Item* b) {
        if (a->renderQueue != b->renderQueue) return a->renderQueue < b->renderQueue;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        if (a->depth != b->depth) return a->depth > b->depth;
        return a->arrival < b->arrival;
    });
    int calls = 0;
    std::size_t i = 0;
    while (i < order_.size()) {
        GpuTexture* texture = order_[i]->texture;
        runVertices_.clear();
        runIndices_.clear();
        for (; i < order_.size() && order_[i]->texture == texture; ++i) {
            const auto begin = vertices_.begin() + order_[i]->firstVertex;
            for (int q = 0; q < order_[i]->quadCount; ++q) {
                const int base = static_cast<int>(runVertices_.size());
                runIndices_.insert(runIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
                runVertices_.insert(runVertices_.end(), begin + q * 4, begin + q * 4 + 4);
            }
        }
        device.Draw(texture, runVertices_, runIndices_);
        ++calls;
    }
    return calls;
}

}  // namespace engine
