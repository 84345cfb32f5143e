// Draws its material as a QuadRenderer does (the main texture through the material's scale
// and offset on a square of one world unit centred on its object, tinted by the material's
// colour), but as a grid of cells whose corners can be moved, to bend the picture: a smile
// pulled into a face. A corner's offset is in the square's own units and moves where that
// corner's piece of the picture is drawn; corners left still draw the picture as the quad
// would, so a grid whose outer corners stay still meets what lies around it without a seam.
// Each cell is two triangles (a cell bent out of shape still draws), all in one item.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

class WarpRenderer final : public Renderer {
public:
    // A grid of `columns` x `rows` cells (at least one each way), every corner still.
    void SetGrid(int columns, int rows);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Corner (column, row), counted from the bottom left, 0..columns and 0..rows; others are ignored.
    void SetOffset(int column, int row, Vector2 offset);
    Vector2 Offset(int column, int row) const;
    // Where corner (column, row) lies in the square when still: -0.5..0.5 each way.
    Vector2 StillCorner(int column, int row) const;

    void Draw(SpriteBatch& batch) override;

private:
    int Index(int column, int row) const { return row * (columns_ + 1) + column; }

    int columns_ = 1;
    int rows_ = 1;
    std::vector<Vector2> offsets_ = std::vector<Vector2>(4);
};

}  // namespace engine
