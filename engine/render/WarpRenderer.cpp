/*
 * Draws a material's picture on a grid whose corners can be moved, so that it bends. The offsets
 * lie row by row in one list, which SetGrid sizes and zeroes, so the grid is set before its
 * corners are moved. Draw places each corner at its still position plus its offset but takes its
 * texture coordinates from the still position alone; that difference is what bends the picture.
 */
#include "engine/render/WarpRenderer.h"

#include <algorithm>
#include <array>

#include "engine/reflect/TypeDescription.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

REGISTER_COMPONENT(WarpRenderer) { d.Base<Renderer>(); }

// At least one cell each way keeps StillCorner from dividing by zero. A grid of 3 x 2 cells has 4
// x 3 = 12 corners; earlier offsets are lost even if the size is unchanged.
void WarpRenderer::SetGrid(int columns, int rows) {
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    offsets_.assign(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)), Vector2{});
}

void WarpRenderer::SetOffset(int column, int row, Vector2 offset) {
    if (column < 0 || column > columns_ || row < 0 || row > rows_) return;
    offsets_[static_cast<std::size_t>(Index(column, row))] = offset;
}

Vector2 WarpRenderer::Offset(int column, int row) const {
    if (column < 0 || column > columns_ || row < 0 || row > rows_) return {};
    return offsets_[static_cast<std::size_t>(Index(column, row))];
}

// With 4 columns, column 1 lies at 1 / 4 - 0.5 = -0.25.
Vector2 WarpRenderer::StillCorner(int column, int row) const {
    return {static_cast<float>(column) / static_cast<float>(columns_) - 0.5f,
            static_cast<float>(row) / static_cast<float>(rows_) - 0.5f};
}

void WarpRenderer::Draw(SpriteBatch& batch) {
    const Material& m = drawingMaterial();
    GpuTexture* texture = m.mainTexture ? m.mainTexture->UploadedCopy() : nullptr;
    // A null texture goes on to the batch only when the material has none.
    if (m.mainTexture && !texture) return;
    const WorldPlane plane = Plane();
    const Color32 tint = Color32::From(m.color);
    auto uvOf = [&](Vector2 still) {
        return Vector2{m.mainTextureOffset.x + (still.x + 0.5f) * m.mainTextureScale.x,
                       m.mainTextureOffset.y + (still.y + 0.5f) * m.mainTextureScale.y};
    };
    BeginItem(batch, texture);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // The cell's corners counter-clockwise from its bottom left, cut along one diagonal.
            const std::array<std::array<int, 2>, 4> cell = {
                {{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}}};
            std::array<Vector3, 4> at;
            std::array<Vector2, 4> uv;
            for (std::size_t k = 0; k < cell.size(); ++k) {
                const Vector2 still = StillCorner(cell[k][0], cell[k][1]);
                // Neighbouring cells read the same offset for a shared corner, so they still meet
                // when it moves.
                const Vector2 moved = still + Offset(cell[k][0], cell[k][1]);
                at[k] = plane.At(moved.x, moved.y);
                uv[k] = uvOf(still);
            }
            const std::array<Vector3, 3> first = {at[0], at[1], at[2]}, second = {at[0], at[2], at[3]};
            const std::array<Vector2, 3> firstUv = {uv[0], uv[1], uv[2]}, secondUv = {uv[0], uv[2], uv[3]};
            batch.AddPolygon(first, firstUv, tint);
            batch.AddPolygon(second, secondUv, tint);
        }
    }
}

}  // namespace engine
