#include "game/wool/Folicle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Layout.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/wool/HairManager.h"
#include "game/wool/Tuft.h"
#include "game/wool/WoolStyle.h"

namespace game {

REGISTER_COMPONENT(Folicle) {
    d.Field("hair_Shape", &Folicle::hair_Shape);
    d.Field("lengthScale", &Folicle::lengthScale);
    d.Field("base_Colour", &Folicle::base_Colour);
    d.Field("cutFXRate", &Folicle::cutFXRate);
}

namespace {
// Tufts are drawn a little over their share of the chain, so that neighbours overlap.
constexpr float kTuftOverlap = 0.99f;
}

// WobbleUpdate multiplies time by this value, so it sets the speed of the sway; a random one keeps
// the follicles from moving in step.
void Folicle::Awake() { wobblePhase = engine::Random::Range(kMinWobblePhase, kMaxWobblePhase); }

Tuft* Folicle::GetTuft(int index) const {
    return index >= 0 && index < static_cast<int>(tufts.size()) ? tufts[index].Get() : nullptr;
}

// Follicles far from the head's centre line are smaller: size 1 on it, 0.5 one unit out.
void Folicle::GenerateFolicle() {
    engine::GameObject* blueprint = HairManager::sInst ? HairManager::sInst->tuftBlueprint.Get() : nullptr;
    if (!blueprint) {
        engine::Console::LogError("Folicle.GenerateFolicle: no tuft template");
        return;
    }
    tuftObjs.assign(numTufts, nullptr);
    tufts.assign(numTufts, nullptr);
    size = 1.0f - 0.5f * std::fabs(transform()->position().x);
    transform()->SetLocalScale({size, size, size});
    for (int i = 0; i < numTufts; ++i) {
        engine::Transform* parent = i == 0 ? transform() : tuftObjs[i - 1]->transform();
        engine::GameObject* copy = engine::Instantiate(*blueprint, parent, false);
        tuftObjs[i] = copy;
        tufts[i] = copy->GetComponent<Tuft>();
        PlaceTuft(i);
    }
    tufts[numStartingTufts]->TurnOff();
    folicleLength = numStartingTufts;
}

void Folicle::PlaceTuft(int i) {
    const float s = hair_Shape.Evaluate(static_cast<float>(i) / static_cast<float>(numTufts));
    engine::Transform* t = tuftObjs[i]->transform();
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalPosition(i == 0 ? engine::Vector3{}
                               : engine::Vector3{0.0f, tufts[i - 1]->size * baseHairSegmentScale * lengthScale, 0.0f});
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    tufts[i]->Init(s + (1.0f / static_cast<float>(numTufts)) * kTuftOverlap, base_Colour, this, i);
    // The chain is laid straight now (every tuft before this one is placed already): where
    // each tuft lies on the head stays the same wherever the head goes, so patterns of dye follow it.
    if (engine::Transform* head = transform()->parent()) {
        const engine::Vector3 place = head->InverseTransformPoint(t->position());
        tufts[i]->headPlace = {place.x, place.y};
    }
}

// The chain is first put back whole, in order, so every tuft is placed from its parent's new
// size. The reset that follows (the hair manager's) lays it out in its new style.
void Folicle::Restyle(const WoolStyle& style) {
    hair_Shape = style.shape;
    lengthScale = style.lengthScale;
    base_Colour = style.colour;
    if (tufts.empty()) return;
    ResetFolicle();
    for (int i = 0; i < numTufts; ++i) PlaceTuft(i);
}

void Folicle::ResetFolicle() {
    if (tufts.empty()) return;
    for (auto& tuft : tufts) tuft->ResetTuft();
    // Grows until GrowHair refuses at full length, which reattaches every cut tuft; only then is
    // the chain shortened to its starting length.
    while (GrowHair()) {
    }
    tufts[numStartingTufts]->TurnOff();
    folicleLength = numStartingTufts;
    CleanFolicle();
    folicleWobble = folicleWobbleMax;
    // WobbleUpdate may have put the follicle to sleep, and the fresh wobble would not show without
    // waking it.
    WakeUp();
}

bool Folicle::GrowHair() {
    if (folicleLength >= numTufts || tufts.empty()) return false;
    // A strand regrown from nothing starts white; otherwise the new tuft takes the colour already
    // held.
    if (folicleLength == 0) currentColour = engine::Color::White();
    // With three tufts attached, this attaches index 3 to tuft 2, hides 4 onward and brings the
    // length to 4.
    AttachTuft(folicleLength);
    HideFrom(folicleLength + 1);
    ++folicleLength;
    return true;
}

void Folicle::AttachTuft(int n) {
    engine::Transform* parent = n == 0 ? transform() : tuftObjs[n - 1]->transform();
    tuftObjs[n]->transform()->SetParent(parent, true);
    tufts[n]->RestoreStartSetup(currentColour);
}

void Folicle::HideFrom(int first) {
    for (int i = first; i < numTufts; ++i) tuftObjs[i]->SetActive(false);
}

bool Folicle::ChopHair(int idx, bool clipper, engine::Transform* floor) {
    if (idx < 0 || idx >= folicleLength) return false;
    if (!clipper && (idx == 0 || idx != folicleLength - 1)) return false;
    for (int k = idx; k < folicleLength; ++k) tufts[k]->MarkCut(true);
    tufts[idx]->BreakAndFall(floor);  // the later tufts are its descendants and fall with it
    folicleLength = idx;
    return true;
}

bool Folicle::CombHair(int index, engine::Vector3 drag) {
    if (Tuft* tuft = GetTuft(index)) tuft->Comb(drag);
    return true;
}

bool Folicle::CurlHair(float side) {
    if (folicleLength < 2) return false;
    const float root = tufts[0]->targetAngle();
    for (int j = 1; j < folicleLength; ++j) tufts[j]->CurlTo(root + side * kCurlStep * static_cast<float>(j), kCurlShare);
    return true;
}

void Folicle::ClampAngles() {
    if (tufts.empty()) return;
    Tuft& first = *tufts.front();
    Tuft& last = *tufts.back();
    const float d = engine::Mathf::DeltaAngle(first.targetAngle(), last.targetAngle());
    if (std::fabs(d) > MAX_TOTAL_CURVE_ANGLE) {
        // Both ends give way equally around the middle. If the limit were 90, angles of 0 and 120
        // would become 15 and 105.
        const float mid = first.targetAngle() + d / 2.0f;
        const float c = (d < 0.0f ? -MAX_TOTAL_CURVE_ANGLE : MAX_TOTAL_CURVE_ANGLE) / 2.0f;
        first.SetTargetAngle(mid - c);
        last.SetTargetAngle(mid + c);
    }
    // The divisor is the whole chain's count, so the inner tufts stop short of the last angle.
    for (int j = 1; j <= numTufts - 2; ++j) {
        tufts[j]->SetTargetAngle(engine::Mathf::LerpAngle(first.targetAngle(), last.targetAngle(),
                                                          static_cast<float>(j) / static_cast<float>(numTufts)));
    }
}

void Folicle::AddWobble(float amount) {
    // Scaled by frame time, so the wobble grows with how long the touch lasts, up to the maximum.
    folicleWobble = std::min(folicleWobble + engine::Time::deltaTime() * amount, folicleWobbleMax);
    WakeUp();
}

// Only the root's target sways; the rest of the chain follows through positions and combing.
// A still follicle sleeps until a touch adds wobble.
void Folicle::WobbleUpdate() {
    ENGINE_ASSERT_LAYOUT(offsetof(Folicle, folicleWobble) >= engine::kCacheLine &&
                             offsetof(Folicle, tufts) + sizeof(tufts) <= 2 * engine::kCacheLine,
                         "what Update reads of a follicle lies in the line after the component's own");
    if (folicleWobble <= 0.0f || tufts.empty()) {
        Sleep();
        return;
    }
    Tuft& root = *tufts[0];
    root.SetTargetAngle(root.targetAngle() + folicleWobble * std::sin(engine::Time::unscaledTime() * wobblePhase));
    folicleWobble = std::max(0.0f, folicleWobble - engine::Time::deltaTime() * folicleWobbleFalloffRate);
}

void Folicle::CleanFolicle() {
    // Covers the whole chain, cut and hidden tufts included, not just the attached ones.
    for (auto& tuft : tufts) tuft->CleanTuft();
}

void Folicle::Settle() {
    for (auto& tuft : tufts) tuft->Settle();
    folicleWobble = 0.0f;
}

}  // namespace game
