/*
 * Wraps each collider type's own ray test with the range limit and the reporting of problems, and
 * registers the collider for as long as it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Console.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeDescription.h"

namespace engine {

REGISTER_COMPONENT(Collider) { d.Field("center", &Collider::center); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    std::string problem;
    std::optional<RaycastHit> hit = Intersect(ray, problem);
    if (!problem.empty() && problem != reportedProblem_) {
        Console::LogError(Description() + ": " + problem + "; the collider is broken");
    }
    // Stored even when empty, so a size that is mended and then broken the same way is logged
    // again.
    reportedProblem_ = std::move(problem);
    if (!reportedProblem_.empty() || !hit || hit->distance > maxDistance) return std::nullopt;
    hit->collider = this;
    return hit;
}

void Collider::OnEnable() { Physics::Register(*this); }
void Collider::OnDisable() { Physics::Unregister(*this); }

}  // namespace engine
