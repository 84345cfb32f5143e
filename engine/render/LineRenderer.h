// Draws a line through world-space vertices, each segment a flat quad `width` world units
// across in the view plane (x-y), tinted by `colour` times the material's colour. A line
// with fewer than two vertices draws nothing. The vertex list grows or shrinks with
// SetPositionCount; new vertices sit at the origin.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    float width = 0.1f;  // world units
    Color colour = Color::White();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices leave the line as it is (one console line), or read as the origin.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    void Draw(SpriteBatch& batch) override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
