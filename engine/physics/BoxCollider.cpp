// The ray is carried into the box's own frame (unturned, centred), where the box is the
// axis-aligned slab set |x| <= hx, |y| <= hy, |z| <= hz. The ray enters at the largest of the
// three slab entry distances and must do so before the smallest exit; the entered slab's
// axis, turned back to the world, is the normal.
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider) {
    d.Base<Collider>();
    d.Field("size", &BoxCollider::size);
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray, std::string& problem) const {
    const Vector3 s = transform()->lossyScale();
    const Vector3 half{std::fabs(s.x) * size.x * 0.5f, std::fabs(s.y) * size.y * 0.5f, std::fabs(s.z) * size.z * 0.5f};
    if (!(half.x > 0.0f && half.y > 0.0f && half.z > 0.0f)) {
        problem = "size (" + std::to_string(size.x) + ", " + std::to_string(size.y) + ", " + std::to_string(size.z) +
                  ") at its scale is not positive";
        return std::nullopt;
    }
    const Quaternion turn = transform()->rotation();
    const Quaternion back = turn.Inverse();
    const Vector3 origin = back * (ray.origin - transform()->TransformPoint(center));
    const Vector3 dir = back * ray.direction;

    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const float h[3] = {half.x, half.y, half.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            if (std::fabs(o[i]) > h[i]) return std::nullopt;
            continue;
        }
        float near = (-h[i] - o[i]) / d[i];
        float far = (h[i] - o[i]) / d[i];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            axis = i;
            side = d[i] > 0.0f ? -1.0f : 1.0f;
        }
        exit = std::min(exit, far);
    }
    // Starting inside (enter < 0) is no hit, as for every collider.
    if (axis < 0 || enter > exit || enter < 0.0f) return std::nullopt;
    Vector3 normal;
    (axis == 0 ? normal.x : axis == 1 ? normal.y : normal.z) = side;
    return RaycastHit{ray.GetPoint(enter), turn * normal, enter, nullptr};
}

}  // namespace engine
