// The grooming tool the player has chosen, and its contact area under the finger. Each frame
// a ray from the world camera through the finger finds the head's surface (layer 9); while
// it hits, the round contact area sits there and is switched on, stretched back over the
// path the finger swept since the last frame (so a quick flick acts on all the wool it
// crossed, not only where it was seen), the tool's sprite shows
// and the colour tool sprays. What the contact does to the wool is ApplyTool (called by
// HairTool, the contact handler); the shampoo instead runs a wash animation under the input
// lock. Each frame also measures the drag vector for the comb and lets the cut-particle
// flow die down. Every stroke is written into `record`, from which UndoStroke takes the last
// one back by laying the wool down again from the untouched head. While the child dresses
// the head (AccessoryManager's page), the finger moves pieces, not the tool.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/tools/DyePattern.h"
#include "game/tools/GroomingRecord.h"
#include "game/tools/GroomingRecordFile.h"

namespace engine {
class CapsuleCollider2D;
class ParticleSystem;
class Animator;
}  // namespace engine

namespace game {

class InputManager;
class Tuft;
class Folicle;

class ToolManager final : public engine::Component {
public:
    enum eTools {
        ET_CLIPPERS = 0, ET_SCISSORS = 1, ET_COMB = 2, ET_GROWER = 3, ET_SHAMPOO = 4, ET_COLOUR = 5,
        ET_DRYER = 6, ET_CURLER = 7, ET_GLITTER = 8, NUM_TOOLS = 9
    };

    static constexpr int kHeadSurfaceLayer = 9;        // the head's surface collider
    static constexpr float kTouchRayLength = 100000.0f;  // world units
    static constexpr int kFirstColourButton = 5;       // toolSprites index of "Colour0"
    static constexpr int kSelectedFXRenderQueue = 3006;  // after ordinary transparent drawing (3000)

    static inline engine::Ref<ToolManager> sInst;

    engine::Ref<engine::GameObject> toolColliderObj;      // carries the contact area and HairTool
    engine::Ref<engine::CapsuleCollider2D> toolCollider;  // the contact area; on only while in use
    engine::Ref<InputManager> inp;                        // set at start
    engine::Vector3 lastDragDir;  // the contact area's movement this frame, times frame time x 60
    engine::Vector3 lastDragPos;  // the contact area's position at the previous frame
    std::vector<engine::Ref<engine::GameObject>> toolSprites;  // the tool buttons; 5.. are the colour buttons
    engine::Ref<engine::ParticleSystem> selectedFX;  // the highlight on the chosen button
    std::vector<engine::Color> dyeColours;           // entry n belongs to the button "Colour<n>"
    engine::Color dyeColour = engine::Color::White();  // the dye now chosen
    DyePattern::Kind dyePattern = DyePattern::Plain;   // and its pattern
    engine::Ref<engine::GameObject> shampooFrame;    // the wash animation's frame
    engine::Ref<engine::Animator> shampooAnim;       // plays the wash
    engine::Ref<engine::ParticleSystem> shampooFX;   // the wash's bubbles
    engine::Ref<engine::ParticleSystem> puffFX;      // the colour tool's spray
    std::vector<float> toolApplyRate;  // by eTools: seconds between two applications
    std::vector<float> toolRadius;     // by eTools: contact-area radius, world units
    eTools currentTool = ET_CLIPPERS;
    engine::Ref<engine::GameObject> barbersFloor;    // falling cut tufts go under it
    float flowRate = 0.0f;        // cut-particle emission now, particles per second
    float dropoffFXRate = 200.0f;  // emission lost per second
    float flowFXMax = 200.0f;      // emission ceiling
    engine::Ref<engine::ParticleSystem> tuftCutFX;  // particles thrown off by cut tufts
    GroomingRecord record;  // this head's strokes since its wool was last reset

    void Awake() override;
    void Start() override;
    void Update() override;
    // Before each physics step: the step sees the contact area as it is now, so the next
    // sweep starts from here.
    void FixedUpdate() override;

    // Chooses a tool by its button's name (exact, case-sensitive).
    void ToolSelect(std::string name);
    void ToolActive();
    void DisableTool();
    void CancelTool();
    void PlayToolSound();
    void StopToolSounds();
    void CancelAllToolSounds();
    void SetCutColour(engine::Color col);
    void SetCutRate(float cutRate);
    float GetCurrentApplyRate() const;

    // Applies the current tool to a tuft; true when something changed.
    bool ApplyTool(Tuft* t);
    // Cuts a follicle at tuft `index` (see Folicle::ChopHair): the cut tufts fall onto the
    // barber's floor and the cut particles take their colour, each tuft adding its share.
    bool Cut(Folicle& folicle, int index, bool clipper);
    // The grower on a follicle with no attached tuft.
    bool ApplyTool(Folicle* f);
    void ApplyShampoo();
    void ShampooFinished();
    void CleanShampoo();

    // Takes back the last stroke (a wash counts as one): the wool is laid down again from the
    // untouched head with every stroke before it, at once. False when there was none.
    bool UndoStroke();
    // The wash has cleaned the wool: a stroke of the record.
    void RecordWash();
    // A piece was put on, moved or taken off: `pieces` are all those worn now, one step.
    void RecordDress(std::vector<GroomingRecord::Piece> pieces);
    // The wool as the record's strokes leave it, settled, wearing the pieces of its last
    // dressing step; nothing is drawn in between.
    void ReplayRecord();
    // Applies touches [first, end) of a stroke again; from its first touch (or for a wash),
    // the wool is first laid as it was when the stroke began.
    void ReplayStroke(const GroomingRecord::Stroke& stroke, std::size_t first, std::size_t end);
    // What a saved picture keeps of this grooming, for its time-lapse.
    GroomingRecordFile::Grooming GroomingToKeep();
    // Whether the finger at `screen` (pixels) is over the head; `hit` is the place on it.
    bool HeadSurfaceUnder(engine::Vector2 screen, engine::Vector3* hit = nullptr) const;

    static std::string_view ToolName(eTools tool);
    bool ToolIsActive() const;

private:
    void Init();
    void PaintColourButtons();
    void TrackFinger();
    // Stretches the contact area from where it is back to `from` (world), over the path swept.
    void SweepFrom(engine::Vector3 from);
    engine::Vector3 sweepFrom_;  // where the contact area was when the physics last looked
    void HighlightButton(const std::string& name);
    // What `tool` with `dye` does to a tuft, the comb's drag or the dryer's air going
    // `direction`; true when something changed.
    bool ApplyToTuft(const GroomingRecord::Stroke& how, engine::Vector3 direction, Tuft& t);
    // The comb's drag, or the way from the dryer's nozzle to the tuft.
    engine::Vector3 DirectionAt(const Tuft& t) const;
    // The looping sound of a tool held on the wool, if it has one.
    static int HeldSound(eTools tool);
    static std::vector<float> WoolPose();
    void FollowWoolResets();
};

}  // namespace game
