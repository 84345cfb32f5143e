#include "game/wool/Tuft.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layout.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/wool/FlatSprite.h"
#include "game/wool/Folicle.h"
#include "game/wool/HairManager.h"

namespace game {

REGISTER_COMPONENT(Tuft) {
    d.Field("tuftSprite", &Tuft::tuftSprite);
    d.Field("hairCol", &Tuft::hairCol);
    d.Field("growAnim", &Tuft::growAnim);
    d.Field("animDuration", &Tuft::animDuration);
}

namespace {
constexpr float kRestAngleSpread = 10.0f;      // degrees either way of upright after a reset
constexpr float kSortingPerSize = 20.0f;       // drawing order per unit of tuft size
constexpr float kMinCombDragSquared = 0.0003f;  // squared world units per frame
constexpr float kCombBendPerDrag = 10.0f;      // share of the full bend per world unit of drag
constexpr float kCombDegreesPerRadian = 57.29578f;  // the comb's own factor, a hair off 180 / pi in float
constexpr float kCombWobble = 10.0f;           // wobble added per second of combing
constexpr float kDyeWobble = 4.0f;             // wobble added per second of dyeing
constexpr float kBlowBend = 0.3f;              // share of the way to the air's direction per application
constexpr float kBlowWobble = 30.0f;           // wobble added per second of drying: the wool flutters
constexpr float kCurlWobble = 6.0f;            // wobble added per second of curling
constexpr float kSparkleSpan = 20.0f;          // the sparkle's width at full glitter, in the wool sprite's 48 units
constexpr int kSparkleSortingAbove = 1;        // drawn just over its own tuft
constexpr float kSparkleSpread = 10.0f;        // the sparkle sits this far from the tuft's centre, same units
// Glitter colours, chosen by the tuft's place so a replay shows the same ones.
constexpr engine::Color kGlitterColours[] = {
    {1.0f, 0.86f, 0.3f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.85f, 1.0f}, {0.45f, 0.9f, 1.0f, 1.0f}};
constexpr float kMinFallSpeed = 0.5f, kMaxFallSpeed = 1.5f;   // world units per second
constexpr float kFallSpreadAngle = 60.0f;                    // degrees either way of straight up
constexpr float kMinFallSpin = 60.0f, kMaxFallSpin = 300.0f;  // degrees per second

engine::Quaternion AboutViewAxis(float degrees) { return engine::Quaternion::Euler(0.0f, 0.0f, degrees); }
}  // namespace

engine::SpriteRenderer* Tuft::SpriteRenderer() const {
    return tuftSprite ? tuftSprite->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::CircleCollider2D* Tuft::Collider() const {
    return tuftSprite ? tuftSprite->GetComponent<engine::CircleCollider2D>() : nullptr;
}

void Tuft::Init(float newSize, engine::Color newBaseCol, Folicle* newParent, int idx) {
    parentFolicle = newParent;
    index = idx;
    baseLocalPosition = transform()->localPosition();
    baseLocalRotation = transform()->localRotation();
    motion_.baseRotation = transform()->rotation();
    size = newSize;
    baseCol = newBaseCol;
    if (engine::SpriteRenderer* renderer = SpriteRenderer()) {
        if (HairManager::sInst) renderer->sprite = HairManager::sInst->GetWoolSprite(size);
        renderer->sortingOrder = static_cast<int>(size * kSortingPerSize);
    }
    if (tuftSprite) {
        tuftSprite->transform()->SetLocalScale({size, size, size});
        if (auto* flat = tuftSprite->GetComponent<FlatSprite>()) {
            flat->SetRotation(HairManager::sInst ? HairManager::sInst->TuftSpin() : engine::Random::Range(0.0f, 360.0f));
        }
    }
    UpdateHairColour();
}

void Tuft::SetCurrentAngle(float degrees) {
    motion_.currentAngle = degrees;
    WakeUp();
}

void Tuft::SetTargetAngle(float degrees) {
    motion_.targetAngle = degrees;
    WakeUp();
}

void Tuft::TurnTo(float degrees) {
    motion_.targetAngle = motion_.currentAngle = degrees;
    motion_.angleSpeed = 0.0f;
    UpdateAngle();
    WakeUp();
}

void Tuft::ResetTuft() {
    const float rest = engine::Random::Range(-kRestAngleSpread, kRestAngleSpread);
    SetCurrentAngle(rest);
    SetTargetAngle(rest);
    UpdateAngle();
    hairCol = baseCol;
    UpdateHairColour();
}

void Tuft::Update() {
    ENGINE_ASSERT_LAYOUT(offsetof(Tuft, motion_) >= engine::kCacheLine &&
                             offsetof(Tuft, motion_) + sizeof(Motion) <= 2 * engine::kCacheLine,
                         "what Update reads of a tuft lies in the line after the component's own");
    if (motion_.falling) {
        Fall();
        return;
    }
    if (motion_.growing) Grow();
    // A step of time that changed nothing would change nothing the next frame either (at
    // another length of step, a last hair's rounding at most). A paused clock proves nothing.
    if (!UpdateAngle() && !motion_.growing && engine::Time::deltaTime() > 0.0f) Sleep();
}

// Growth follows real time, so it plays on even while the game's clock is paused.
void Tuft::Grow() {
    animTime += engine::Time::unscaledDeltaTime();
    float scale = size;
    if (animTime >= animDuration) {
        motion_.growing = false;
    } else {
        scale = growAnim.Evaluate(animTime / animDuration);
    }
    ShowScale(animTime >= animDuration ? 1.0f : scale);
}

void Tuft::ShowScale(float growth) {
    const float scale = size * fluff * growth;
    if (tuftSprite) tuftSprite->transform()->SetLocalScale({scale, scale, scale});
}

void Tuft::Fall() {
    const float dt = engine::Time::deltaTime();
    motion_.fallVelocity.y += dt * hairFallGravity;
    engine::Transform* t = transform();
    t->SetPosition(t->position() + motion_.fallVelocity * dt);
    motion_.fallTurn += motion_.angleSpeed * dt;
    t->SetRotation(AboutViewAxis(motion_.fallTurn));
    if (t->position().y < kOffScreenY) TurnOff();
}

// One critically damped step toward the target along the shorter way round. Near the target
// the step can round to nothing a hair short of it, which is as still as on it.
bool Tuft::UpdateAngle() {
    const float angleBefore = motion_.currentAngle, speedBefore = motion_.angleSpeed;
    const float target = motion_.currentAngle + engine::Mathf::DeltaAngle(motion_.currentAngle, motion_.targetAngle);
    motion_.currentAngle = engine::Mathf::SmoothDamp(motion_.currentAngle, target, motion_.angleSpeed, ANGLE_SMOOTH,
                                              engine::Time::deltaTime(), kMaxAngleSpeed);
    engine::Transform* t = transform();
    if (motion_.currentAngle == motion_.shownAngle && t->moves() == motion_.shownMoves) {
        return motion_.currentAngle != angleBefore || motion_.angleSpeed != speedBefore;  // setting it again would give the same rotation
    }
    t->SetRotation(motion_.baseRotation * AboutViewAxis(motion_.currentAngle));
    motion_.shownAngle = motion_.currentAngle;
    // The count tells of later moves only once the placement has been read.
    static_cast<void>(t->rotation());
    motion_.shownMoves = t->moves();
    return true;
}

void Tuft::UpdateHairColour() {
    if (engine::SpriteRenderer* renderer = SpriteRenderer()) renderer->material().color = hairCol * baseCol;
}

void Tuft::MarkCut(bool isCut) {
    if (engine::CircleCollider2D* collider = Collider()) collider->SetEnabled(!isCut);
}

void Tuft::TurnOff() {
    motion_.falling = false;
    motion_.growing = false;
    gameObject()->SetActive(false);
}

void Tuft::BreakAndFall(engine::Transform* floor) {
    transform()->SetParent(floor, true);
    const float speed = engine::Random::Range(kMinFallSpeed, kMaxFallSpeed);
    const float spread = engine::Random::Range(-kFallSpreadAngle, kFallSpreadAngle);
    motion_.fallVelocity = AboutViewAxis(spread) * (engine::Vector3::Up() * speed);
    motion_.angleSpeed = engine::Random::Range(kMinFallSpin, kMaxFallSpin);
    if (engine::Random::Range(0, 2) == 0) motion_.angleSpeed = -motion_.angleSpeed;
    motion_.falling = true;
    WakeUp();
}

void Tuft::RestoreStartSetup(engine::Color col) {
    transform()->SetLocalPosition(baseLocalPosition);
    transform()->SetLocalRotation(baseLocalRotation);
    gameObject()->SetActive(true);
    MarkCut(false);
    hairCol = col;
    UpdateHairColour();
    ClearStyling();  // new wool
    motion_.falling = false;
    motion_.growing = true;
    animTime = 0.0f;
    WakeUp();
}

// Faster drags bend the tuft further toward the drag direction, up to all the way.
void Tuft::Comb(engine::Vector3 dir) {
    const float lengthSquared = dir.x * dir.x + dir.y * dir.y + dir.z * dir.z;
    if (lengthSquared < kMinCombDragSquared) return;
    const float a = std::atan2(dir.y, dir.x) * kCombDegreesPerRadian - 90.0f;
    SetTargetAngle(engine::Mathf::LerpAngle(motion_.targetAngle, a, std::min(std::sqrt(lengthSquared) * kCombBendPerDrag, 1.0f)));
    if (Folicle* folicle = parentFolicle) {
        folicle->AddWobble(kCombWobble);
        folicle->ClampAngles();
    }
}

void Tuft::ApplyColour(engine::Color dyeColour) {
    hairCol = hairCol + (dyeColour - hairCol) * dyeRate;
    if (Folicle* folicle = parentFolicle) folicle->AddWobble(kDyeWobble);
    UpdateHairColour();
}

void Tuft::Blow(engine::Vector3 away) {
    if (away.x == 0.0f && away.y == 0.0f) return;
    const float a = std::atan2(away.y, away.x) * kCombDegreesPerRadian - 90.0f;
    SetTargetAngle(engine::Mathf::LerpAngle(motion_.targetAngle, a, kBlowBend));
    fluff = std::min(fluff + kFluffStep, kMaxFluff);
    if (!motion_.growing) ShowScale(1.0f);
    if (Folicle* folicle = parentFolicle) folicle->AddWobble(kBlowWobble);
}

void Tuft::CurlTo(float degrees, float share) {
    SetTargetAngle(engine::Mathf::LerpAngle(motion_.targetAngle, degrees, share));
    if (Folicle* folicle = parentFolicle) folicle->AddWobble(kCurlWobble);
}

void Tuft::AddGlitter() {
    glitter = std::min(glitter + kGlitterStep, 1.0f);
    ShowGlitter();
}

// The sparkle is a child of the wool's sprite, so it turns, grows and falls with the tuft.
void Tuft::ShowGlitter() {
    if (!sparkle && glitter > 0.0f && tuftSprite && HairManager::sInst && HairManager::sInst->glitterSprite) {
        const auto& art = HairManager::sInst->glitterSprite;
        sparkle = engine::GameObject::Create("Glitter", tuftSprite->transform());
        auto* renderer = sparkle->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = art;
        const engine::SpriteRenderer* wool = SpriteRenderer();
        renderer->sortingOrder = (wool ? wool->sortingOrder : 0) + kSparkleSortingAbove;
        const int pick = static_cast<int>(headPlace.x * 7.0f + headPlace.y * 13.0f) + index;
        renderer->color = kGlitterColours[(pick % 4 + 4) % 4];
        const float turn = static_cast<float>(pick % 8) * 0.785f;
        sparkle->transform()->SetLocalPosition({kSparkleSpread * std::cos(turn), kSparkleSpread * std::sin(turn), -0.01f});
    }
    if (!sparkle) return;
    sparkle->SetActive(glitter > 0.0f);
    // A sprite spans its pixel width over its pixels per unit at scale 1.
    const engine::Sprite& art = *sparkle->GetComponent<engine::SpriteRenderer>()->sprite;
    const float scale = kSparkleSpan * (0.5f + 0.5f * glitter) * art.pixelsPerUnit / art.rect.width;
    sparkle->transform()->SetLocalScale({scale, scale, 1.0f});
}

void Tuft::CleanTuft() {
    hairCol = baseCol;
    UpdateHairColour();
    ClearStyling();
}

void Tuft::ClearStyling() {
    glitter = 0.0f;
    if (sparkle) sparkle->SetActive(false);
    if (fluff != 1.0f) {
        fluff = 1.0f;
        if (!motion_.growing) ShowScale(1.0f);
    }
}

void Tuft::Settle() {
    if (motion_.falling) {
        TurnOff();
        return;
    }
    if (motion_.growing) {
        animTime = animDuration;
        Grow();
    }
    TurnTo(motion_.targetAngle);
}

}  // namespace game
