// Owns the character's wool as a whole: the hairpiece object whose direct children are the
// follicles. On first use it collects and generates the follicles; afterwards it resets
// them for a new customer or cleans them after a wash. Each head has a style of wool of its
// own (WoolStyle): the manager dresses the follicles in the style of the head wearing them.
// It also picks the wool sprite for a tuft of a given size and holds the tuft template
// follicles copy.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/wool/WoolSet.h"
#include "game/wool/WoolStyle.h"

namespace engine {
class Camera;
}

namespace game {

class Folicle;

class HairManager final : public engine::Component {
public:
    // One set of wool sprites; the sets run from the smallest tuft size to the largest.
    using woolVariations = WoolSet;

    static inline engine::Ref<HairManager> sInst;

    engine::Ref<engine::GameObject> hairpiece;  // parent of the follicles; hidden until first use
    std::vector<engine::Ref<Folicle>> folicles;  // in child order
    std::vector<woolVariations> wool;            // set in the scene
    engine::Ref<engine::GameObject> tuftBlueprint;  // the tuft template
    std::vector<engine::Ref<WoolStyle>> styles;     // head i's wool; none: the follicles' own from the scene
    std::shared_ptr<engine::Sprite> glitterSprite;   // the sparkle glitter leaves on a tuft; set in the scene

    void Awake() override;

    // First call: collect and generate the follicles. Every call: reset and show the wool.
    void Init();
    // A new head: the wool as it started, its rest angles freshly drawn.
    void ResetHair();
    // The wool exactly as the last ResetHair left it, drawing the same rest angles again.
    void RedoLastReset();
    // The wool as a reset that drew from `random` left it (a reset of an earlier grooming,
    // kept with its picture); the last reset stays the one RedoLastReset makes again.
    void RedoReset(const std::mt19937& random);
    // The random state the last reset drew from.
    const std::mt19937& LastResetRandom() const { return resetRandom; }
    // How many times the wool has been reset: a grooming belongs to one reset.
    int Resets() const { return resets; }
    // Every follicle settled at once (Folicle::Settle).
    void SettleWool();
    // Every tuft back to its base colour, every follicle's wobble to its maximum.
    void CleanHair();
    // Sizes 0..1 map evenly onto the sets (the style's, if it has its own); 1 and above take the last.
    std::shared_ptr<engine::Sprite> GetWoolSprite(float size) const;
    // Dresses the wool in styles[index], growing it back whole; nothing when it already wears it.
    void WearStyle(int index);
    const WoolStyle* style() const { return style_.Get(); }
    // The place in `styles` of the style worn; -1 for the scene's own wool.
    int StyleIndex() const;
    // A new tuft picture's turn in degrees: the style's spread, any turn without a style.
    float TuftSpin() const;
    // Every tuft's target angle, follicle by follicle, root first.
    std::vector<float> Pose() const;
    // Every tuft turned at once to its angle in `pose` (as Pose gave it; a shorter one turns
    // the tufts it covers).
    void SetPose(const std::vector<float>& pose);
    // The follicle at that place of `folicles`, or null.
    Folicle* FolicleAt(int index) const;
    // Where the camera draws the attached wool, in screen pixels of a W x H screen (origin
    // bottom left): the rectangle round every shown tuft's sprite that reaches the screen,
    // each taken as the circle its turning sprite sweeps. Empty (no size) with no such tuft.
    engine::Rect WoolOnScreen(const engine::Camera& camera, int screenWidth, int screenHeight) const;

    // The attached tufts over those a reset attaches: 1 for a fresh head, 0 for a bald one
    // (above 1 once the grower has been at it); 1 before the wool is collected.
    float WoolLeft() const;

    bool IsInitialised() const { return initialised; }
    // Whether the wool's pictures are smoothed as they turn (bilinear, the default) or drawn
    // crisp (each pixel takes the nearest texel): crisp costs a machine without a GPU a good
    // part of each pixel of wool, at the price of rougher edges. Every kind of wool at once.
    void SetSmoothWool(bool smooth);

private:
    static constexpr float kCleanWobble = 1000.0f;  // wobble per second of the wash: enough to reach the ceiling

    void DressFolicles();
    void ResetWool();

    bool initialised = false;
    int resets = 0;
    std::mt19937 resetRandom;  // the random state the last reset drew from
    engine::Ref<WoolStyle> style_;  // the style worn; none: the scene's own
};

}  // namespace game
