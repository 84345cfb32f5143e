// Events by "unwrapped" time: the playhead runs on an endless line u, and the clip time is
// u wrapped by the mode (clamped, repeated, or bounced). An event at clip time e is met at
// u = e + kL when looping, at u = e + 2kL and u = 2L - e + 2kL when bouncing, and at u = e
// once otherwise. Each Advance collects the meetings in [from, to) (or (to, from] when
// running backwards), sorts them along the direction of travel and fires them. In a looping
// clip an event at the very end fires as each pass ends, just before the next pass's start.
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

    // (where on the line, which pass, the event): at one spot an earlier pass's end comes
    // before a later pass's start.
    struct Meeting {
        float u;
        float pass;
        const AnimationEvent* event;
    };
    std::vector<Meeting> met;
    const float period = wrapMode == WrapMode::PingPong ? 2.0f * length : length;
    for (const AnimationEvent& e : clip_->events) {
        if (ends) {
            if (within(e.time)) met.push_back({e.time, 0.0f, &e});
            continue;
        }
        const float first = std::floor((lo - e.time) / period) - 1.0f;
        for (int k = 0; k < kMaxLoopsPerAdvance; ++k) {
            const float pass = first + static_cast<float>(k);
            const float u = pass * period + e.time;
            if (u > hi + period) break;
            // An event at the very end closes a pass; the line's origin opens the first one.
            const bool endBeforeAnyPass = e.time >= length && u == 0.0f;
            if (within(u) && !endBeforeAnyPass) met.push_back({u, pass, &e});
            const bool bounceBack = wrapMode == WrapMode::PingPong && e.time > 0.0f && e.time < length;
            const float back = pass * period + 2.0f * length - e.time;
            if (bounceBack && within(back)) met.push_back({back, pass, &e});
        }
    }
    std::stable_sort(met.begin(), met.end(), [forward](const Meeting& a, const Meeting& b) {
        if (a.u != b.u) return forward ? a.u < b.u : a.u > b.u;
        return forward ? a.pass < b.pass : a.pass > b.pass;
    });
    for (const Meeting& m : met) binding_->Fire(*m.event);
}

}  // namespace engine
