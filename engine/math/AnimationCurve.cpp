/*
 * Builds key-frame curves and evaluates them. The constructor and AddKey keep keys_ sorted by
 * time, which the binary search in Evaluate relies on; Evaluate wraps a time outside the keys,
 * finds the two keys around it and blends their values and tangents.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time keep their given order.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // Inserts after any keys with an equal time, matching the constructor's order.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

static float Wrap(float t, float start, float end, CurveWrap mode) {
    const float length = end - start;
    // With all keys at one time there is no span to repeat over.
    if (length <= 0.0f) return start;
    switch (mode) {
        case CurveWrap::Loop: return start + Mathf::Repeat(t - start, length);
        case CurveWrap::PingPong: return start + Mathf::PingPong(t - start, length);
        case CurveWrap::Clamp: break;
    }
    return Mathf::Clamp(t, start, end);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    // For keys from 0 to 2, a time of 2.5 becomes 0.5 with Loop and 1.5 with PingPong. Exactly 2
    // is not wrapped and gives the last key's value.
    if (t < start) t = Wrap(t, start, end, preWrapMode);
    if (t > end) t = Wrap(t, start, end, postWrapMode);

    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // Infinite tangents make a step.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt below.
    // Linear(0, 0, 2, 10) has slope 5; at t = 1 the sum is 0.125*2*5 + 0.5*10 - 0.125*2*5 = 5.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
