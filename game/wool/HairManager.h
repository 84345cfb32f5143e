// Owns the character's wool as a whole: the hairpiece object whose direct children are the
// follicles. On first use it collects and generates the follicles; afterwards it resets
// them for a new customer or cleans them after a wash. Each head has a style of wool of its
// own (WoolStyle): the manager dresses the follicles in the style of the head wearing them.
// It also picks the wool sprite for a tuft of a given size and holds the tuft template
// follicles copy.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/wool/WoolSet.h"
#include "game/wool/WoolStyle.h"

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

    void Awake() override;

    // First call: collect and generate the follicles. Every call: reset and show the wool.
    void Init();
    void ResetHair();
    // Every tuft back to its base colour, every follicle's wobble to its maximum.
    void CleanHair();
    // Sizes 0..1 map evenly onto the sets (the style's, if it has its own); 1 and above take the last.
    std::shared_ptr<engine::Sprite> GetWoolSprite(float size) const;
    // Dresses the wool in styles[index], growing it back whole; nothing when it already wears it.
    void WearStyle(int index);
    const WoolStyle* style() const { return style_.Get(); }
    // A new tuft picture's turn in degrees: the style's spread, any turn without a style.
    float TuftSpin() const;

    bool IsInitialised() const { return initialised; }

private:
    static constexpr float kCleanWobble = 1000.0f;  // wobble per second of the wash: enough to reach the ceiling

    void DressFolicles();

    bool initialised = false;
    engine::Ref<WoolStyle> style_;  // the style worn; none: the scene's own
};

}  // namespace game
