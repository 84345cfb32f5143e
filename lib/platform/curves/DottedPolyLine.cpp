#include "lib/platform/curves/DottedPolyLine.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/log/DevLog.h"

namespace lib {

namespace {
// Segments shorter than this (world units) have no direction; their dots sit on their start.
constexpr float kDegenerateLength = 0.00001f;
}  // namespace

DottedPolyLine::DottedPolyLine(engine::GameObject* holder, std::string dotResourcePath)
    : holder_(holder), dotResourcePath_(std::move(dotResourcePath)) {}

// Walks the segments keeping the distance f from the current segment's start to the next dot;
// what is left of a segment past its last dot (f - d) carries into the next segment, so the
// spacing holds round corners and a corner gets a dot only when the spacing lands on it.
void DottedPolyLine::Redraw(float step) {
    if (!(step > 0.0f)) {
        DevLog::Log("DottedPolyLine.Redraw: step must be greater than zero, not " + std::to_string(step));
        return;
    }
    std::size_t k = 0;
    float carry = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vector3 from = points[i];
        const engine::Vector3 segment = points[i + 1] - from;
        const float length = segment.Magnitude();
        const engine::Vector3 direction = length <= kDegenerateLength ? engine::Vector3{} : segment / length;
        float f = carry;
        for (; f < length; f += step) {
            engine::GameObject* dot = DotAt(k);
            if (dot == nullptr) return;
            dot->transform()->SetLocalPosition(from + direction * f);
            ++k;
        }
        carry = f - length;
    }
    DestroyDotsFrom(k);
}

engine::GameObject* DottedPolyLine::DotAt(std::size_t k) {
    if (k < dots.size() && dots[k].Get() != nullptr) return dots[k].Get();
    engine::GameObject* holder = holder_.Get();
    if (holder == nullptr) {
        DevLog::Log("DottedPolyLine.Redraw: The holder is gone");
        return nullptr;
    }
    const engine::GameObject* original = engine::Resources::LoadTemplate(dotResourcePath_, true);
    if (original == nullptr) {
        DevLog::Log("DottedPolyLine.Redraw: No dot object at '" + dotResourcePath_ + "'");
        return nullptr;
    }
    engine::GameObject* dot = engine::Instantiate(*original, holder->transform(), false);
    if (k < dots.size()) {
        dots[k] = dot;
    } else {
        dots.emplace_back(dot);
    }
    return dot;
}

void DottedPolyLine::DestroyDotsFrom(std::size_t first) {
    for (std::size_t k = first; k < dots.size(); ++k) {
        if (engine::GameObject* dot = dots[k].Get()) engine::Object::Destroy(dot);
    }
    if (first < dots.size()) dots.resize(first);
}

void DottedPolyLine::Clear() {
    DestroyDotsFrom(0);
    points.clear();
}

void DottedPolyLine::Destroy() {
    Clear();
    std::vector<engine::Vector3>().swap(points);
    std::vector<engine::Ref<engine::GameObject>>().swap(dots);
}

}  // namespace lib
