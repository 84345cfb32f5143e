#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer) {
    d.Base<Renderer>();
    d.Field("width", &LineRenderer::width);
    d.Field("colour", &LineRenderer::colour);
}

namespace {
// Shorter segments have no direction to draw across.
constexpr float kMinimumSegmentLength = 1e-6f;
}  // namespace

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Console::LogWarning("LineRenderer.SetPosition: index " + std::to_string(index) + " outside 0.." +
                            std::to_string(positionCount() - 1));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<std::size_t>(index)];
}

// Each segment's quad runs from one vertex to the next, widened at right angles to it in the
// x-y plane; the joints are left open, which thin lines do not show.
void LineRenderer::Draw(SpriteBatch& batch) {
    if (positions_.size() < 2) return;
    const Color32 tint = Color32::From(colour * drawingMaterial().color);
    BeginItem(batch, nullptr);
    for (std::size_t i = 0; i + 1 < positions_.size(); ++i) {
        const Vector3 a = positions_[i];
        const Vector3 b = positions_[i + 1];
        const Vector3 along{b.x - a.x, b.y - a.y, 0.0f};
        const float length = along.Magnitude();
        if (length < kMinimumSegmentLength) continue;
        const Vector3 side = Vector3{-along.y, along.x, 0.0f} * (0.5f * width / length);
        const Vector3 corners[4] = {a - side, b - side, b + side, a + side};
        batch.AddQuad(corners, {0, 0, 1, 1}, tint);
    }
}

}  // namespace engine
