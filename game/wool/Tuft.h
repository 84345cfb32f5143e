// One piece of a follicle's chain of wool: a tuft object whose child shows a wool sprite
// (with a circular trigger the tools meet). While attached it turns smoothly toward its
// target angle and, after regrowth, scales up along its growth curve; once cut it breaks off,
// falls under gravity with a spin, and turns off below the floor. Its tint is the dye state
// times the follicle's base colour.
//
// Angles are degrees about the view axis, measured from the tuft's rest direction (+y);
// positive turns counter-clockwise on screen.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Prefetch.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class CircleCollider2D;
}  // namespace engine

namespace game {

class Folicle;
class FlatSprite;

class Tuft final : public engine::Component {
    // What every frame's Update reads of a tuft, attached or falling, together in the cache
    // line after the component's own rather than spread over the whole object: a head of wool
    // has thousands of tufts. A tuft that has come to rest sleeps (see Update), and whatever
    // changes its angles or its place wakes it.
    struct Motion {
        float currentAngle = 0.0f;  // the angle shown
        float targetAngle = 0.0f;   // the angle turned toward
        float angleSpeed = 0.0f;    // degrees per second: the spin while falling, the smoothing velocity while attached
        // What the rotation was last set from: the angle, and the transform's count of moves
        // just after. Setting it marks the rest of the chain as moved, so the same angle on a
        // transform that nothing has moved since (its parents included) leaves it alone.
        float shownAngle = std::numeric_limits<float>::quiet_NaN();  // degrees; none yet
        std::uint64_t shownMoves = 0;
        engine::Quaternion baseRotation;  // the rest rotation that angles are added to
        bool falling = false;
        bool growing = false;
        engine::Vector3 fallVelocity;  // world units per second
        float fallTurn = 0.0f;         // degrees turned while falling; never reset
    };
    static_assert(sizeof(Motion) <= engine::kCacheLine, "a tuft's motion fits one cache line");
    Motion motion_;

public:
    static constexpr float hairFallGravity = -3.0f;  // world units per second squared, vertical
    static constexpr float ANGLE_SMOOTH = 0.05f;     // seconds, smoothing time of the angle
    static constexpr float dyeRate = 0.05f;          // share of the way to the dye per application
    static constexpr float kMaxAngleSpeed = 1000.0f;  // degrees per second while turning
    static constexpr float kOffScreenY = -3.0f;       // world y below which a falling tuft turns off
    static constexpr float kMaxFluff = 1.45f;         // the dryer puffs a tuft up to this times its size
    static constexpr float kFluffStep = 0.06f;        // fluff added per application of the dryer
    static constexpr float kGlitterStep = 0.25f;      // glitter added per application of the spray

    engine::Ref<engine::GameObject> tuftSprite;  // the child that shows the wool; from the template
    engine::Color hairCol = engine::Color::White();  // the dye state
    float size = 0.0f;
    engine::Ref<Folicle> parentFolicle;
    int index = 0;   // place in the chain, 0 = root
    engine::Vector3 baseLocalPosition;
    engine::Quaternion baseLocalRotation;
    engine::AnimationCurve growAnim;  // growth scale factor over normalised time 0..1; from the template
    float animDuration = 0.5f;        // seconds of the growth animation; from the template
    engine::Vector2 headPlace;        // where it lies on the head with the chain laid straight, hairpiece units
    float fluff = 1.0f;               // 1 .. kMaxFluff: how far the dryer has puffed it up
    float glitter = 0.0f;             // 0 .. 1: how much glitter it holds

    float currentAngle() const { return motion_.currentAngle; }
    float targetAngle() const { return motion_.targetAngle; }
    // Degrees per second: the spin while falling, the smoothing velocity while attached.
    float angleSpeed() const { return motion_.angleSpeed; }
    const engine::Quaternion& baseRotation() const { return motion_.baseRotation; }
    bool falling() const { return motion_.falling; }
    engine::Vector3 fallVelocity() const { return motion_.fallVelocity; }
    void SetCurrentAngle(float degrees);
    void SetTargetAngle(float degrees);
    // Shown at `degrees` at once, and still.
    void TurnTo(float degrees);

    void Init(float newSize, engine::Color newBaseCol, Folicle* newParent, int idx);
    void ResetTuft();
    // Whether the angle, its speed or the rotation shown changed.
    bool UpdateAngle();
    void UpdateHairColour();
    // The sprite's trigger is on exactly while the tuft is not cut.
    void MarkCut(bool cut);
    void TurnOff();
    // Lets go of the chain and falls, moving under `floor` (nullptr: the scene's top).
    void BreakAndFall(engine::Transform* floor);
    void RestoreStartSetup(engine::Color col);
    // Bends toward `drag`, the finger's movement this frame (times frame time x 60).
    void Comb(engine::Vector3 drag);
    void ApplyColour(engine::Color dyeColour);
    // The dryer's air from `away` (the way from the nozzle to the tuft) lays it over that way
    // and puffs it up.
    void Blow(engine::Vector3 away);
    // Turned `share` of the way to `degrees`, as the curler rolls it.
    void CurlTo(float degrees, float share);
    // A sparkle sticks to it, and grows with each spray.
    void AddGlitter();
    // Washed: its base colour, no glitter, and no fluff (wet wool lies flat).
    void CleanTuft();
    // Ends growing, turning and falling at once (a falling tuft is gone).
    void Settle();

    void Update() override;

    engine::Color BaseColour() const { return baseCol; }
    bool IsGrowing() const { return motion_.growing; }
    engine::SpriteRenderer* SpriteRenderer() const;
    engine::CircleCollider2D* Collider() const;

private:
    void Grow();
    void Fall();
    void ShowScale(float growth);  // the sprite at its size times fluff times `growth`
    void ShowGlitter();
    void ClearStyling();  // no glitter, no fluff

    engine::Color baseCol = engine::Color::White();
    float animTime = 0.0f;
    engine::Ref<engine::GameObject> sparkle;  // made on the first spray of glitter
};

}  // namespace game
