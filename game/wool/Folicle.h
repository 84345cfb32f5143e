// A follicle of the character's wool: a fixed chain of tufts of which the first
// `folicleLength` are attached and shown. Tuft 0 is a child of the follicle and each later
// tuft a child of the one before, so hiding or breaking off a tuft carries the rest of the
// chain with it. The grooming tools grow, cut, comb, dye and clean it; a decaying wobble
// sways its root after a touch. (The class is spelled Folicle throughout the game.)
#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

class Tuft;
class WoolStyle;

class Folicle final : public engine::Component {
    // What every frame's Update reads comes first, in the cache line after the component's
    // own: each frame visits every follicle of the head.
    float folicleWobble = 0.0f;         // sway amplitude, 0 .. folicleWobbleMax
public:
    float wobblePhase = 8.0f;           // sway frequency, radians per second, drawn at creation
private:
    std::vector<engine::Ref<Tuft>> tufts;

public:
    static constexpr float baseHairSegmentScale = 30.0f;  // follicle-local units per unit of tuft size
    static constexpr float MAX_CURVE_ANGLE = 45.0f;        // degrees; kept for scene tools
    static constexpr float MAX_TOTAL_CURVE_ANGLE = 60.0f;  // degrees between the first and last target
    static constexpr float kCurlStep = 75.0f;   // degrees each tuft of a curl turns past the one before
    static constexpr float kCurlShare = 0.5f;   // share of the way into the curl per application

    engine::AnimationCurve hair_Shape;  // tuft size by place in the chain (index / numTufts); set in the scene
    float size = 1.0f;                  // the follicle's own scale, from its world x
    float lengthScale = 1.0f;           // extra factor on the tuft spacing; set in the scene
    engine::Color base_Colour = engine::Color::White();    // every tuft's base colour; set in the scene
    engine::Color currentColour = engine::Color::White();  // the colour regrown tufts take
    float cutFXRate = 50.0f;            // cut-particle flow per cut tuft, per second of frame time
    int headIndex = -1;                 // place in HairManager::folicles; -1 until collected

    void Awake() override;
    void Update() override { WobbleUpdate(); }

    // Builds the chain from the tuft template; once per follicle.
    void GenerateFolicle();
    void ResetFolicle();
    // Takes the style's tuft sizes, spacing and colour; a reset then grows it back in them.
    void Restyle(const WoolStyle& style);
    // Attaches the next tuft; false when the chain is full.
    bool GrowHair();
    // Cuts the chain at tuft idx: clippers anywhere in the attached part, scissors only the
    // outermost attached tuft and never the root; the cut tufts fall under `floor` (nullptr:
    // the scene's top). False when refused.
    bool ChopHair(int idx, bool clipper, engine::Transform* floor = nullptr);
    // Bends the chain from tuft `index` toward `drag`, the finger's movement this frame.
    bool CombHair(int index, engine::Vector3 drag);
    // Rolls the chain up from its root, each tuft turned kCurlStep further than the one before
    // (counter-clockwise for `side` +1, clockwise for -1). False for a chain too short to curl.
    bool CurlHair(float side);
    // Pulls the chain's two ends to at most MAX_TOTAL_CURVE_ANGLE apart and lays the inner
    // tufts between them.
    void ClampAngles();
    // Adds `amount` per second of this frame, up to the ceiling.
    void AddWobble(float amount);
    float wobble() const { return folicleWobble; }  // the sway amplitude
    void StopWobble() { folicleWobble = 0.0f; }
    void WobbleUpdate();
    void CleanFolicle();
    // Every tuft at once where its movement would take it (grown, turned, cut ones gone), and
    // the root still.
    void Settle();

    int GetFolicleLength() const { return folicleLength; }
    int GetNumTufts() const { return numTufts; }
    // The tufts a reset attaches.
    int GetStartingTufts() const { return numStartingTufts; }
    // The chain's tufts by index (empty before generation).
    Tuft* GetTuft(int index) const;

private:
    static constexpr float folicleWobbleFalloffRate = 1.4f;  // wobble lost per second
    static constexpr float folicleWobbleMax = 2.0f;
    static constexpr float kMinWobblePhase = 4.0f, kMaxWobblePhase = 12.0f;  // radians per second

    // Sizes tuft i by the hair shape and sets it at its place along the chain.
    void PlaceTuft(int i);
    void AttachTuft(int n);
    void HideFrom(int first);

    int numTufts = 6;
    int numStartingTufts = 4;  // attached after a reset; less than numTufts
    int folicleLength = 0;
    std::vector<engine::Ref<engine::GameObject>> tuftObjs;
};

}  // namespace game
