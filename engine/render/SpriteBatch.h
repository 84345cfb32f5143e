// Collects what one camera draws and submits it in as few SDL_RenderGeometry calls as the
// draw order allows. Each drawing (a renderer, or a whole particle system) is an item with a
// sort key — render queue, then sorting order, then depth (farther first), then the order
// the items arrived in — and any number of convex polygons (quads are polygons of four
// corners), each a fan of triangles with the tint as vertex colour. After sorting,
// neighbouring items with the same texture and the same blending share one call.
// An item may say it is opaque (drawn without blending: it writes its pixels as they are)
// and may give a solid disc, where everything it draws is fully opaque: in an orthographic
// view, an item drawn before such discs that they cover (together: its polygon, or the
// bounds of its polygons when it has several) is not drawn, since nothing of it would be seen.
// A large item is cut into cells, and those inside its own solid disc are drawn opaque.
// Quads and polygons wholly outside the view are never drawn.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"
#include "engine/render/OcclusionMask.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class SpriteBatch {
public:
    // Starts a camera's batch. Vertices are placed in the view's pixel rectangle.
    void Begin(const CameraView& view);
    const CameraView& view() const { return view_; }

    // Starts an item; the quads and polygons added next belong to it.
    void BeginItem(int renderQueue, int sortingOrder, float depth, GpuTexture* texture);
    // A quad from its world corners (bottom left, bottom right, top right, top left) and
    // their texture rectangle. Dropped when wholly outside the view, or reaching behind a
    // perspective camera's near plane.
    void AddQuad(const Vector3 (&corners)[4], Rect uv, Color32 color);
    // A convex polygon from its world corners in order (either way round) and their texture
    // coordinates; dropped like a quad.
    void AddPolygon(std::span<const Vector3> corners, std::span<const Vector2> uvs, Color32 color);
    // The current item is drawn without blending (all it draws is fully opaque).
    void MarkOpaque();
    // Everything the current item draws inside the disc of `radius` world units about
    // `centre`, lying in the plane of normal `normal`, is fully opaque.
    void MarkSolid(Vector3 centre, float radius, Vector3 normal);

    // Sorts the items and draws them, after filling the view with `clear` when given (unless
    // an opaque item fills the whole view anyway); returns the number of geometry calls made.
    int Submit(RenderDevice& device, const Color* clear = nullptr);

    // Quads and polygons added since Begin (hidden ones included).
    int quadCount() const { return shapes_; }
    // Items of the last Submit left out because a later one hides them.
    int hiddenCount() const { return hidden_; }

private:
    struct Item {
        int renderQueue;
        int sortingOrder;
        float depth;
        int arrival;
        GpuTexture* texture;
        int firstVertex;  // the item's vertices and indices are consecutive
        int vertexCount;
        int firstIndex;   // indices count from the item's first vertex
        int indexCount;
        int shapeCount;   // quads and polygons
        bool opaque;
        float minX, minY, maxX, maxY;     // the drawn vertices' bounds, viewport pixels
        float solidX, solidY, solidRadius;  // viewport pixels; radius 0: none
        bool hidden;
        int solidPart;  // of solidParts_: the cells inside the solid disc, drawn opaque; -1: none
    };

    // Marks the hidden items; true when an opaque item fills the view.
    bool HideCovered();
    bool FillsView(const Item& item) const;
    void PolygonCorners(const Item& item, std::vector<Vector2>& into) const;
    void PolygonCorners(const Item& item);  // into opaqueCorners_
    // Leaves out what the mask covers of the item: the cells of its one polygon, or the
    // whole item when the mask covers its bounds. True when nothing of it is left.
    bool HideCoveredPart(Item& item);
    void CutCovered(Item& item);
    // Whether the item is large and solid enough to draw the cells inside its disc opaque.
    static bool SplitsSolid(const Item& item);
    // Whether every pixel a cell draws lies in the item's solid disc.
    bool InsideSolid(const Item& item, const std::vector<Vertex2D>& cell) const;
    // Appends the cells picked by `take` to the vertices and indices as `part`'s polygons.
    template <class Take>
    void KeepCells(Item& part, Take take);
    // Copies an item's polygons into the run of one geometry call.
    void AddToRun(const Item& item);
    void CutAt(std::vector<Vertex2D>& polygon, std::vector<Vertex2D>& before, float at, bool alongX);
    static constexpr int kMaxCuts = 8;

    CameraView view_;
    std::vector<Vertex2D> vertices_;
    std::vector<int> indices_;
    std::vector<Item> items_;
    std::vector<Item> solidParts_;
    std::vector<Item*> order_;
    int shapes_ = 0;
    int hidden_ = 0;
    OcclusionMask mask_;
    std::vector<Vector2> corners_;  // one item's polygon for the mask
    std::vector<Vector2> opaqueCorners_;  // an opaque item's polygon, marked in the mask
    std::vector<Vertex2D> polygon_, column_, cutScratch_;  // an item's polygon being cut
    std::vector<std::vector<Vertex2D>> cells_;
    std::vector<bool> covered_, insideSolid_;
    std::vector<Vertex2D> runVertices_;  // one geometry call's polygons
    std::vector<int> runIndices_;
};

}  // namespace engine
