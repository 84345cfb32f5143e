/*
 * Plays a kept grooming back onto the scene's wool in countable steps. Begin rebuilds the reset
 * and clears the counters, AdvanceTo turns a share into a step target, and Finish applies what is
 * left and lays the final pose. ApplyUpTo does the work for both, resuming from stroke_ and
 * touch_. Begin must run first, since the counters say nothing about the wool already on the head.
 */
#include "game/tools/GroomingReplay.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/tools/AccessoryManager.h"
#include "game/tools/ToolManager.h"
#include "game/wool/HairManager.h"

namespace game {

namespace {

// The game's random numbers stay as they were while `replay` draws for the grooming.
class RandomStandIn {
public:
    explicit RandomStandIn(std::mt19937& replay) : replay_(replay), game_(engine::Random::Generator()) {
        // The game's state was copied in the initialiser list, before this line overwrites it.
        engine::Random::Generator() = replay_;
    }
    ~RandomStandIn() {
        // Saves how far the replay has drawn before the game's state goes back; the other way
        // round, the next step would continue from the game's numbers.
        replay_ = engine::Random::Generator();
        engine::Random::Generator() = game_;
    }
    RandomStandIn(const RandomStandIn&) = delete;
    RandomStandIn& operator=(const RandomStandIn&) = delete;

private:
    std::mt19937& replay_;
    const std::mt19937 game_;
};

}  // namespace

GroomingReplay::GroomingReplay(GroomingRecordFile::Grooming grooming)
    : grooming_(std::move(grooming)), random_(grooming_.resetRandom) {
    for (const GroomingRecord::Stroke& stroke : grooming_.record.Strokes()) total_ += StepsOf(stroke);
}

bool GroomingReplay::FitsTheWool() const {
    return HairManager::sInst && HairManager::sInst->IsInitialised() && HairManager::sInst->StyleIndex() == grooming_.style;
}

std::size_t GroomingReplay::StepsOf(const GroomingRecord::Stroke& stroke) const {
    return stroke.kind == GroomingRecord::Kind::Tool ? stroke.touches.size() : 1;
}

void GroomingReplay::Begin() {
    // Starting from the kept state, not from where the last run stopped, lets Begin be called
    // again for another showing.
    random_ = grooming_.resetRandom;
    done_ = stroke_ = touch_ = 0;
    finished_ = false;
    if (!HairManager::sInst) return;
    {
        RandomStandIn standIn(random_);
        HairManager::sInst->RedoReset(random_);
    }
    if (AccessoryManager::sInst) AccessoryManager::sInst->Wear({});
}

void GroomingReplay::AdvanceTo(double share) {
    const double clamped = std::clamp(share, 0.0, 1.0);
    // Rounds to the nearest whole step: half of 7 steps is 3.5, which becomes 4.
    ApplyUpTo(static_cast<std::size_t>(std::llround(clamped * static_cast<double>(total_))));
}

void GroomingReplay::ApplyUpTo(std::size_t target) {
    ToolManager* tools = ToolManager::sInst;
    if (!tools || !HairManager::sInst) return;
    const auto& strokes = grooming_.record.Strokes();
    RandomStandIn standIn(random_);
    while (done_ < target && stroke_ < strokes.size()) {
        const GroomingRecord::Stroke& stroke = strokes[stroke_];
        const std::size_t steps = StepsOf(stroke);
        // Stops at the end of the stroke or at the target, whichever is nearer. With touch_ 4 of
        // 10, done_ 24 and target 27, end is 7. A wash or dressing step is applied whole.
        const std::size_t end = stroke.kind == GroomingRecord::Kind::Tool ? std::min(steps, touch_ + (target - done_)) : 1;
        tools->ReplayStroke(stroke, touch_, end);
        if (stroke.kind == GroomingRecord::Kind::Dress && AccessoryManager::sInst) AccessoryManager::sInst->Wear(stroke.pieces);
        done_ += end - touch_;
        touch_ = end;
        // Also moves past a tool stroke without touches, which adds nothing to done_ and would
        // otherwise hold the loop for ever.
        if (touch_ >= steps) {
            ++stroke_;
            touch_ = 0;
        }
    }
}

// The fluff the replayed cuts threw off is gone by the time the picture was taken.
void GroomingReplay::Finish() {
    ApplyUpTo(total_);
    if (ToolManager* tools = ToolManager::sInst) {
        tools->flowRate = 0.0f;
        if (tools->tuftCutFX) tools->tuftCutFX->Clear();
    }
    if (HairManager* hair = HairManager::sInst) {
        hair->SettleWool();
        // The kept angles are set after the settling, so they have the last word on how the wool
        // lies.
        hair->SetPose(grooming_.poseAfter);
    }
    if (AccessoryManager::sInst) AccessoryManager::sInst->Wear(grooming_.record.Worn());
    finished_ = true;
}

}  // namespace game
