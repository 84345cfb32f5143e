/*
 * Finds where a ray enters the sphere by solving a quadratic in world space, and reports an
 * unusable radius as a problem, apart from a plain miss.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider) {
    d.Base<Collider>();
    d.Field("radius", &SphereCollider::radius);
}

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray, std::string& problem) const {
    const Vector3 s = transform()->lossyScale();
    const float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    // Negated so that a NaN radius is rejected too.
    if (!(r > 0.0f)) {
        problem = "radius " + std::to_string(radius) + " at scale " + std::to_string(r / radius) + " is not positive";
        return std::nullopt;
    }
    const Vector3 c = transform()->TransformPoint(center);
    // |origin + t dir - c|^2 = r^2 with a unit dir: t = b -+ sqrt(b^2 - |m|^2 + r^2).
    const Vector3 m = ray.origin - c;
    const float b = -Vector3::Dot(m, ray.direction);
    const float disc = b * b - m.SqrMagnitude() + r * r;
    // A ray starting inside or on the sphere misses.
    if (disc < 0.0f || m.SqrMagnitude() <= r * r) return std::nullopt;
    // The smaller root is the entry: from 5 away, aimed at the centre with r = 1, b = 5, disc = 1,
    // t = 4.
    const float t = b - std::sqrt(disc);
    if (t < 0.0f) return std::nullopt;
    const Vector3 point = ray.GetPoint(t);
    return RaycastHit{point, (point - c).Normalized(), t, nullptr};
}

}  // namespace engine
