// Collects what one camera draws and submits it in as few SDL_RenderGeometry calls as the
// draw order allows. Each drawing (a renderer, or a whole particle system) is an item with a
// sort key — render queue, then sorting order, then depth (farther first), then the order
// the items arrived in — and any number of quads, each two triangles with the tint as vertex
// colour. After sorting, neighbouring items with the same texture share one call.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class SpriteBatch {
public:
    // Starts a camera's batch. Vertices are placed in the view's pixel rectangle.
    void Begin(const CameraView& view);
    const CameraView& view() const { return view_; }

    // Starts an item; the quads added next belong to it.
    void BeginItem(int renderQueue, int sortingOrder, float depth, GpuTexture* texture);
    // A quad from its world corners (bottom left, bottom right, top right, top left) and
    // their texture rectangle. Quads wholly outside the view, or reaching behind a perspective
    // camera's near plane, are dropped.
    void AddQuad(const Vector3 (&corners)[4], Rect uv, Color32 color);

    // Sorts the items and draws them; returns the number of geometry calls made.
    int Submit(RenderDevice& device);

    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

private:
    struct Item {
        int renderQueue;
        int sortingOrder;
        float depth;
        int arrival;
        GpuTexture* texture;
        int firstVertex;  // the item's quads are consecutive, four vertices each
        int quadCount;
    };

    CameraView view_;
    std::vector<Vertex2D> vertices_;
    std::vector<Item> items_;
    std::vector<const Item*> order_;
    std::vector<Vertex2D> runVertices_;  // one geometry call's quads
    std::vector<int> runIndices_;
};

}  // namespace engine
