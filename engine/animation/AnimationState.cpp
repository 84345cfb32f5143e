// Events by "unwrapped" time: the playhead runs on an endless line u, and the clip time is
// u wrapped by the mode (clamped, repeated, or bounced). An event at clip time e is met at
// u = e + kL when looping, at u = e + 2kL and u = 2L - e + 2kL when bouncing, and at u = e
// once otherwise. Each Advance collects the meetings in [from, to) (or (to, from] when
// running backwards), sorts them along the direction of travel and fires them.
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

ClipBinding& AnimationState::Binding(GameObject& root) {
    if (!binding_) binding_.emplace(clip_, root);
    return *binding_;
}

static bool Ends(WrapMode mode, float length) {
    return length <= 0.0f || mode == WrapMode::Once || mode == WrapMode::ClampForever;
}

float AnimationState::ClipTime(float t) const {
    const float length = this->length();
    if (Ends(wrapMode, length)) return Mathf::Clamp(t, 0.0f, std::max(length, 0.0f));
    return wrapMode == WrapMode::Loop ? Mathf::Repeat(t, length) : Mathf::PingPong(t, length);
}

void AnimationState::Sample(GameObject& root) { Binding(root).Sample(ClipTime(time)); }

void AnimationState::Advance(float seconds, GameObject& root) {
    if (!enabled) return;
    ClipBinding& binding = Binding(root);
    const float from = time;
    time += seconds * speed;
    const bool ends = Ends(wrapMode, length());
    const bool finished = ends && (speed >= 0.0f ? time >= length() : time <= 0.0f);
    binding.Sample(ClipTime(time));
    const float reached = time;
    FireEventsBetween(from, time);
    // An event may have restarted or stopped the state itself; then that stands.
    if (finished && wrapMode == WrapMode::Once && enabled && time == reached) {
        enabled = false;
        time = 0.0f;
    }
}

void AnimationState::FireEventsBetween(float from, float to) {
    const float length = this->length();
    const bool forward = to >= from;
    const bool ends = Ends(wrapMode, length);
    if (ends) {
        // Past the end nothing more happens; arriving exactly at an end includes it.
        from = Mathf::Clamp(from, 0.0f, std::max(length, 0.0f));
        to = Mathf::Clamp(to, 0.0f, std::max(length, 0.0f));
    }
    const float lo = std::min(from, to), hi = std::max(from, to);
    const bool arrivesAtEnd = ends && from != to && (forward ? to == std::max(length, 0.0f) : to == 0.0f);
    auto within = [&](float u) {
        if (forward) return u >= lo && (u < hi || (arrivesAtEnd && u == hi));
        return u <= hi && (u > lo || (arrivesAtEnd && u == lo));
    };

    std::vector<std::pair<float, const AnimationEvent*>> met;
    const float period = wrapMode == WrapMode::PingPong ? 2.0f * length : length;
    for (const AnimationEvent& e : clip_->events) {
        if (ends) {
            if (within(e.time)) met.push_back({e.time, &e});
            continue;
        }
        // Meetings of this event in the period that starts at base + k * period.
        const float first = std::floor((lo - e.time) / period) - 1.0f;
        for (int k = 0; k < MaxLoopsPerAdvance; ++k) {
            const float base = (first + static_cast<float>(k)) * period;
            if (base + e.time > hi + period) break;
            if (within(base + e.time)) met.push_back({base + e.time, &e});
            const bool bounceBack = wrapMode == WrapMode::PingPong && e.time > 0.0f && e.time < length;
            if (bounceBack && within(base + 2.0f * length - e.time)) met.push_back({base + 2.0f * length - e.time, &e});
        }
    }
    std::stable_sort(met.begin(), met.end(), [forward](const auto& a, const auto& b) {
        return forward ? a.first < b.first : a.first > b.first;
    });
    for (const auto& [u, event] : met) binding_->Fire(*event);
}

}  // namespace engine
