/*
 * Turns a held finger into strokes of the chosen tool and keeps a record from which they can be
 * taken back. ToolSelect sets currentTool and the dye; Update then runs TrackFinger, which places
 * the contact area and switches it on through ToolActive or off through DisableTool. Except with
 * the shampoo, that also opens and closes a stroke in record. ApplyTool changes the wool through
 * ApplyToTuft and notes touches that changed something. ReplayStroke sends noted tuft touches
 * through ApplyToTuft again, so live and replayed strokes act alike.
 */
#include "game/tools/ToolManager.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/shell/base/CameraManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/base/InputManager.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/shell/base/Singleton.h"
#include "game/tools/AccessoryManager.h"
#include "game/tools/ToolButton.h"
#include "game/tools/ToolVisualiser.h"
#include "game/wool/Folicle.h"
#include "game/wool/HairManager.h"
#include "game/wool/Tuft.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UIWidget.h"

namespace game {

REGISTER_COMPONENT(ToolManager) {
    d.Field("toolColliderObj", &ToolManager::toolColliderObj);
    d.Field("toolCollider", &ToolManager::toolCollider);
    d.Field("toolSprites", &ToolManager::toolSprites);
    d.Field("selectedFX", &ToolManager::selectedFX);
    d.Field("dyeColours", &ToolManager::dyeColours);
    d.Field("shampooFrame", &ToolManager::shampooFrame);
    d.Field("shampooAnim", &ToolManager::shampooAnim);
    d.Field("shampooFX", &ToolManager::shampooFX);
    d.Field("puffFX", &ToolManager::puffFX);
    d.Field("toolApplyRate", &ToolManager::toolApplyRate);
    d.Field("toolRadius", &ToolManager::toolRadius);
    d.Field("barbersFloor", &ToolManager::barbersFloor);
    d.Field("dropoffFXRate", &ToolManager::dropoffFXRate);
    d.Field("flowFXMax", &ToolManager::flowFXMax);
    d.Field("tuftCutFX", &ToolManager::tuftCutFX);
    d.Operation("ToolSelect", &ToolManager::ToolSelect);
    d.Operation("DisableTool", &ToolManager::DisableTool);
    d.Operation("StopToolSounds", &ToolManager::StopToolSounds);
    d.Operation("CancelAllToolSounds", &ToolManager::CancelAllToolSounds);
    d.Operation("ShampooFinished", &ToolManager::ShampooFinished);
    d.Operation("CleanShampoo", &ToolManager::CleanShampoo);
}

namespace {

const SingletonReset<ToolManager> reset("ToolManager");

// Indexed by eTools, so the order must follow the enum. The extra last entry lets ToolName answer
// for NUM_TOOLS itself.
constexpr std::array<std::string_view, ToolManager::NUM_TOOLS + 1> kToolNames = {
    "ET_CLIPPERS", "ET_SCISSORS", "ET_COMB", "ET_GROWER", "ET_SHAMPOO", "ET_COLOUR",
    "ET_DRYER",    "ET_CURLER",   "ET_GLITTER", "NUM_TOOLS"};
constexpr engine::Color kGlitterSpray{1.0f, 0.86f, 0.3f, 1.0f};  // gold

constexpr std::string_view kColourButtonPrefix = "Colour";
constexpr float kDragFrameRate = 60.0f;       // frames per second the drag vector is scaled to
constexpr float kSelectedFXInFront = 1.0f;    // world units toward the viewer from the button
constexpr const char* kWashState = "BubbleSquirt";

void PlaySfx(SoundManager::eSfx sound, bool interrupt = true) {
    if (SoundManager::sInst) SoundManager::sInst->PlaySound(sound, interrupt);
}

void StopSfx(SoundManager::eSfx sound) {
    if (SoundManager::sInst) SoundManager::sInst->StopSound(sound);
}

// The digit of "Colour0" .. "Colour9", or -1 for any other name.
int ColourButtonIndex(std::string_view name) {
    // The length is tested first, so "Colour" and "Colour10" both give -1, while "Colour3" gives
    // 3.
    if (name.size() != kColourButtonPrefix.size() + 1 || !name.starts_with(kColourButtonPrefix)) return -1;
    const char digit = name.back();
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

}  // namespace

std::string_view ToolManager::ToolName(eTools tool) {
    const int i = static_cast<int>(tool);
    return i >= 0 && i <= NUM_TOOLS ? kToolNames[i] : std::string_view("NUM_TOOLS");
}

void ToolManager::Awake() { RegisterSingleton(sInst, *this); }

void ToolManager::Start() {
    inp = InputManager::sInst.Get();
    if (selectedFX) selectedFX->material().renderQueue = kSelectedFXRenderQueue;
    PaintColourButtons();
    Init();
}

// Each colour button shows its dye in every state.
void ToolManager::PaintColourButtons() {
    for (int i = 0; i < static_cast<int>(dyeColours.size()); ++i) {
        // Dye i belongs to the button kFirstColourButton places further on: dye 2 paints
        // toolSprites[7]. Dyes beyond the end of toolSprites, and empty slots, are passed over.
        const int slot = i + kFirstColourButton;
        engine::GameObject* button = slot < static_cast<int>(toolSprites.size()) ? toolSprites[slot].Get() : nullptr;
        if (!button) continue;
        const engine::Color dye = dyeColours[i];
        if (auto* widget = button->GetComponent<ui::UIWidget>()) widget->color = dye;
        if (auto* uiButton = button->GetComponent<ui::UIButton>()) {
            uiButton->defaultColor = uiButton->hover = uiButton->pressed = uiButton->disabledColor = dye;
        }
    }
}

void ToolManager::Init() {
    ToolSelect("Scissors");
    if (puffFX) puffFX->Stop();
}

// The collider's enabled flag is the only mark of a stroke in progress; without a collider no tool
// is ever active.
bool ToolManager::ToolIsActive() const { return toolCollider && toolCollider->enabled(); }

void ToolManager::ToolSelect(std::string name) {
    Global::DebugLog("ToolSelect: " + name);
    // This must come before currentTool changes: DisableTool reaches CancelTool, which reads
    // currentTool to know which held sound to stop. Switched later, a spray's hiss would be looked
    // up under the new tool and go on.
    DisableTool();
    if (name == "Scissors") {
        currentTool = ET_SCISSORS;
    } else if (name == "Shampoo") {
        currentTool = ET_SHAMPOO;
        // The wash starts at the choice itself, not at a touch of the wool, and locks the input at
        // once.
        ApplyShampoo();
    } else if (name == "Comb") {
        currentTool = ET_COMB;
    } else if (name == "Clippers") {
        currentTool = ET_CLIPPERS;
    } else if (name == "Grower") {
        currentTool = ET_GROWER;
    } else if (name == "Dryer") {
        currentTool = ET_DRYER;
    } else if (name == "Curler") {
        currentTool = ET_CURLER;
    } else if (name == "Glitter") {
        // A digit without a dye, such as "Colour9" with eight dyes, fails this test and goes on to
        // the pattern names.
        currentTool = ET_GLITTER;
    } else if (const int n = ColourButtonIndex(name); n >= 0 && n < static_cast<int>(dyeColours.size())) {
        currentTool = ET_COLOUR;
        dyeColour = dyeColours[n];
        dyePattern = DyePattern::Plain;
    } else if (const DyePattern::Kind pattern = DyePattern::FromName(name); pattern != DyePattern::Plain) {
        // A pattern leaves dyeColour as the last plain dye set it; both are handed on to
        // DyePattern when the wool is coloured.
        currentTool = ET_COLOUR;
        dyePattern = pattern;
    }
    HighlightButton(name);
    PlaySfx(SoundManager::SFX_TOOL_SEELCT);
}

// The highlight moves onto the button of that name; every other button's glow goes out.
void ToolManager::HighlightButton(const std::string& name) {
    for (const auto& button : toolSprites) {
        if (!button) continue;
        const bool chosen = button->name() == name;
        if (chosen && selectedFX) {
            engine::Transform* fx = selectedFX->transform();
            // One particle system serves all the buttons. It is hung under the chosen one and then
            // given a world position, one unit nearer the viewer than the button.
            fx->SetParent(button->transform(), true);
            engine::Vector3 place = button->transform()->position();
            place.z -= kSelectedFXInFront;
            fx->SetPosition(place);
        }
        if (auto* toolButton = button->GetComponent<ToolButton>(); toolButton && toolButton->glowSprite) {
            toolButton->glowSprite->SetActive(chosen);
        }
    }
}

void ToolManager::Update() {
    // The finger is followed first, because the drag below is measured from the contact area's new
    // position.
    TrackFinger();
    // At the default rate of 200 a full flow of 200 dies away in one second, and the floor at zero
    // keeps the emission from going negative.
    flowRate = std::max(0.0f, flowRate - engine::Time::deltaTime() * dropoffFXRate);
    if (tuftCutFX) tuftCutFX->emissionRate = flowRate;
    if (inp && inp->keyHeld && toolColliderObj) {
        const engine::Vector3 position = toolColliderObj->transform()->position();
        lastDragDir = (position - lastDragPos) * engine::Time::deltaTime() * kDragFrameRate;
        lastDragPos = position;
    }
}

// The contact area follows the finger only while it is held on the head of the barber page.
void ToolManager::TrackFinger() {
    const bool dressing = AccessoryManager::sInst && AccessoryManager::sInst->Dressing();
    const bool held = inp && inp->keyHeld && !dressing && NavigationManager::CurrentPage() == EP_BARBER;
    engine::Vector3 hit;
    if (held && HeadSurfaceUnder(inp->downPosition, &hit)) {
        // Read before ToolActive switches the collider on; afterwards a new stroke could not be
        // told from one going on.
        const bool stroking = ToolIsActive();
        // The area is moved before ToolActive, which takes its position as the start of the drag.
        // Otherwise the first drag of a stroke would span the jump from where the last stroke
        // ended.
        if (toolColliderObj) toolColliderObj->transform()->SetPosition(hit);
        ToolActive();
        if (!stroking) sweepFrom_ = hit;  // a new stroke sweeps from where it begins
        SweepFrom(sweepFrom_);
        record.AddFrame(hit);
    } else {
        // Reached in every frame without a touch on the head; DisableTool returns at once when no
        // stroke is open, so a stroke ends just once.
        DisableTool();
    }
}

void ToolManager::FixedUpdate() {
    if (toolColliderObj) sweepFrom_ = toolColliderObj->transform()->position();
}

// Frames and physics steps do not keep step: a frame without a step leaves the sweep to
// reach back to where the last step saw the contact area.
void ToolManager::SweepFrom(engine::Vector3 from) {
    if (!toolCollider) return;
    // The span is kept in the collider's own space and counted from its offset. With no offset,
    // rotation or scaling, a finger that moved 0.3 to the right gives a span of (-0.3, 0), back to
    // where it came from.
    const engine::Vector3 back = toolCollider->transform()->InverseTransformPoint(from);
    toolCollider->span = engine::Vector2{back.x, back.y} - toolCollider->offset;
}

bool ToolManager::HeadSurfaceUnder(engine::Vector2 screen, engine::Vector3* hit) const {
    engine::Camera* camera = CameraManager::sInst ? CameraManager::sInst->camera3D.Get() : nullptr;
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    // The mask has the single bit of layer 9 set (512), so wool, buttons and other colliders on
    // other layers cannot stop the ray. On a miss `hit` keeps its old value.
    const auto found = engine::Physics::Raycast(ray, kTouchRayLength, 1 << kHeadSurfaceLayer);
    if (!found) return false;
    if (hit) *hit = found->point;
    return true;
}

// Called in each frame of a stroke. The block under the enabled test runs only in the first one,
// when the collider is still off; the spray below it is renewed every frame.
void ToolManager::ToolActive() {
    if (!toolCollider) return;
    if (!toolCollider->enabled()) {
        // A tool without an entry in toolRadius keeps the radius the collider already has.
        if (currentTool < static_cast<int>(toolRadius.size())) toolCollider->radius = toolRadius[currentTool];
        toolCollider->SetEnabled(true);
        lastDragDir = {};
        lastDragPos = toolCollider->transform()->position();
        if (currentTool != ET_SHAMPOO) {
            // A wool reset must be noticed before the stroke is opened, or the stroke would be
            // added to the record of the wool before it. The pose is taken now, before the tool
            // has touched anything, since undo returns to it. The shampoo opens no stroke here:
            // RecordWash enters the wash.
            FollowWoolResets();
            record.BeginStroke(currentTool, dyeColour, dyePattern, WoolPose());
        }
        if (ToolVisualiser::sInst) ToolVisualiser::sInst->ShowTool(currentTool);
        if (puffFX) puffFX->gameObject()->SetActive(true);
        if (const int sound = HeldSound(currentTool); sound >= 0) PlaySfx(static_cast<SoundManager::eSfx>(sound));
    }
    if ((currentTool == ET_COLOUR || currentTool == ET_GLITTER) && puffFX) {
        puffFX->Play();
        puffFX->startColor = currentTool == ET_GLITTER ? kGlitterSpray : DyePattern::SprayColour(dyePattern, dyeColour);
    }
}

// The sprays hiss and the dryer whirs for as long as they are held on the wool.
int ToolManager::HeldSound(eTools tool) {
    switch (tool) {
        case ET_COLOUR:
        case ET_GLITTER: return SoundManager::SFX_HAIRSPRAY;
        case ET_DRYER: return SoundManager::SFX_HAIRDRYER;
        default: return -1;
    }
}

void ToolManager::DisableTool() {
    // Makes repeated calls harmless, and also proves toolCollider is set for the lines below.
    if (!ToolIsActive()) return;
    toolCollider->SetEnabled(false);
    record.EndStroke();
    CancelTool();
    if (ToolVisualiser::sInst) ToolVisualiser::sInst->HideTool();
}

void ToolManager::CancelTool() {
    const int sound = HeldSound(currentTool);
    if (sound < 0) return;
    if (puffFX) puffFX->Stop();
    StopSfx(static_cast<SoundManager::eSfx>(sound));
    // The dryer's running sound is stopped first and then followed by its switching-off sound; the
    // sprays just fall silent.
    if (currentTool == ET_DRYER) PlaySfx(SoundManager::SFX_HAIRDRYER_OFF);
}

void ToolManager::PlayToolSound() {
    CancelAllToolSounds();
    if (currentTool == ET_CLIPPERS) PlaySfx(SoundManager::SFX_CLIPPERS_IDLE);
}

void ToolManager::StopToolSounds() { StopSfx(SoundManager::SFX_CLIPPERS_IDLE); }

void ToolManager::CancelAllToolSounds() { StopSfx(SoundManager::SFX_CLIPPERS_IDLE); }

void ToolManager::SetCutColour(engine::Color col) {
    if (tuftCutFX) tuftCutFX->startColor = col;
}

void ToolManager::SetCutRate(float cutRate) {
    // Each call adds one frame's share up to the ceiling: a cutRate of 600 in a frame of 1/60
    // second adds 10. Update takes flow away all the time, so the fluff lasts only while cutting
    // goes on.
    flowRate = std::min(flowRate + engine::Time::deltaTime() * cutRate, flowFXMax);
}

bool ToolManager::Cut(Folicle& folicle, int index, bool clipper) {
    // The length is read before the chop shortens the chain, since the loop below needs the old
    // one. Cutting at 2 in a chain of 6 takes off tufts 2 to 5 and so adds to the flow four times.
    const int attached = folicle.GetFolicleLength();
    engine::GameObject* floor = barbersFloor.Get();
    if (!folicle.ChopHair(index, clipper, floor ? floor->transform() : nullptr)) return false;
    SetCutColour(folicle.GetTuft(index)->hairCol);
    for (int k = index; k < attached; ++k) SetCutRate(folicle.cutFXRate);
    return true;
}

float ToolManager::GetCurrentApplyRate() const {
    return currentTool < static_cast<int>(toolApplyRate.size()) ? toolApplyRate[currentTool] : 0.0f;
}

bool ToolManager::ApplyTool(Tuft* t) {
    if (GameManager::InputLocked() || !t) return false;
    GroomingRecord::Stroke how;
    how.tool = currentTool;
    how.dye = dyeColour;
    how.pattern = dyePattern;
    // Worked out once, then both applied and recorded, so that a replay, which has no finger to
    // measure, bends the wool the same way.
    const engine::Vector3 direction = DirectionAt(*t);
    // A touch that changed nothing is not recorded, and the false result tells the caller that the
    // tool was not applied.
    if (!ApplyToTuft(how, direction, *t)) return false;
    if (const Folicle* folicle = t->parentFolicle) record.AddTouch(folicle->headIndex, t->index, direction);
    return true;
}

engine::Vector3 ToolManager::DirectionAt(const Tuft& t) const {
    if (currentTool == ET_COMB) return lastDragDir;
    if (currentTool != ET_DRYER || !t.tuftSprite || !toolColliderObj) return {};
    // Points from the contact area to the tuft, flattened to the screen plane: an area at (1, 2)
    // and a tuft at (1.5, 2) give (0.5, 0, 0). Its length is kept, not brought to one.
    const engine::Vector3 away = t.tuftSprite->transform()->position() - toolColliderObj->transform()->position();
    return {away.x, away.y, 0.0f};
}

// The curler rolls the wool outward: up and over to the left on the head's left side.
bool ToolManager::ApplyToTuft(const GroomingRecord::Stroke& how, engine::Vector3 direction, Tuft& t) {
    // Everything that depends on the tool, dye or pattern comes from `how`, not from the members,
    // because a replayed stroke may have been made with another tool than the one now chosen.
    Folicle* folicle = t.parentFolicle;
    switch (how.tool) {
        case ET_CLIPPERS: return folicle && Cut(*folicle, t.index, true);
        // The scissors trim from the tip whatever part of a lock they touch: on the sides of the
        // head a stroke crosses the chains' middles, and their tips lie out of reach. The root
        // stays, as ever.
        case ET_SCISSORS: return folicle && t.index > 0 && Cut(*folicle, folicle->GetFolicleLength() - 1, false);
        case ET_COMB: return folicle && folicle->CombHair(t.index, direction);
        case ET_GROWER: return folicle && folicle->GrowHair();
        case ET_COLOUR:
            t.ApplyColour(DyePattern::ColourAt(static_cast<DyePattern::Kind>(how.pattern), t.headPlace, how.dye));
            return true;
        case ET_DRYER: t.Blow(direction); return true;
        case ET_CURLER: return folicle && folicle->CurlHair(t.headPlace.x < 0.0f ? 1.0f : -1.0f);
        case ET_GLITTER: t.AddGlitter(); return true;
        default:
            Global::DebugLogError("Unhandled tool: " + std::string(ToolName(static_cast<eTools>(how.tool))));
            return false;
    }
}

// A follicle cut down to nothing has only its own collider left to touch.
bool ToolManager::ApplyTool(Folicle* f) {
    if (GameManager::InputLocked() || currentTool != ET_GROWER || !f) return false;
    if (!f->GrowHair()) return false;
    // The marker takes the place of a tuft index, so that ReplayStroke grows the follicle itself
    // instead of looking up a tuft.
    record.AddTouch(f->headIndex, GroomingRecord::Touch::kFollicleItself, {});
    return true;
}

void ToolManager::ApplyShampoo() {
    // The lock holds until ShampooFinished releases it, so the wash animation must end in that
    // call or the grooming stays locked.
    if (GameManager::sInst) GameManager::sInst->lockInput = true;
    if (shampooFrame) shampooFrame->SetActive(true);
    if (shampooAnim) shampooAnim->Play(kWashState);
}

void ToolManager::ShampooFinished() {
    if (shampooFrame) shampooFrame->SetActive(false);
    if (GameManager::sInst) GameManager::sInst->lockInput = false;
}

void ToolManager::CleanShampoo() {
    if (shampooFX) shampooFX->Clear();
}

std::vector<float> ToolManager::WoolPose() {
    return HairManager::sInst ? HairManager::sInst->Pose() : std::vector<float>{};
}

// A wool reset (a new head, starting again) begins a new grooming: the strokes before it
// are not this wool's to take back.
void ToolManager::FollowWoolResets() {
    const int head = HairManager::sInst ? HairManager::sInst->Resets() : 0;
    // Resets() serves as the number of the present head. Whatever reads or adds to the record
    // calls this first, so strokes of an earlier wool are not mixed in.
    if (record.Head() != head) record.Restart(head);
}

void ToolManager::RecordWash() {
    FollowWoolResets();
    record.AddWash(WoolPose());
}

void ToolManager::RecordDress(std::vector<GroomingRecord::Piece> pieces) {
    FollowWoolResets();
    record.AddDress(WoolPose(), std::move(pieces));
}

// The wool goes back to the way it lay as the stroke began.
bool ToolManager::UndoStroke() {
    if (GameManager::InputLocked()) return false;
    // Closes a stroke still under the finger, so that it becomes the last one and is the one taken
    // back.
    DisableTool();
    FollowWoolResets();
    if (record.Strokes().empty()) return false;
    // Copied, not referenced, because DropLast removes the stroke that holds it. With strokes A, B
    // and C, the wool is reset, A and B are replayed, and then the pose from the start of C is
    // laid over the result.
    const std::vector<float> pose = record.Strokes().back().poseBefore;
    record.DropLast();
    ReplayRecord();
    if (HairManager::sInst) HairManager::sInst->SetPose(pose);
    return true;
}

// The wool's reset is made again, so every tuft comes back to the rest angle it had; the
// game's own random numbers then go on as if nothing happened. Cut tufts fall nowhere and no
// cut fluff flies: the replay is not seen, only its end.
void ToolManager::ReplayRecord() {
    HairManager* hair = HairManager::sInst;
    if (!hair) return;
    std::mt19937& random = engine::Random::Generator();
    // A copy of the generator's state, while `random` refers to the shared generator itself;
    // assigning the copy back at the end rewinds whatever the replay drew.
    const std::mt19937 gameRandom = random;
    // Replayed cuts raise flowRate through SetCutRate; without putting it back, an undo would
    // throw out a burst of fluff.
    const float flow = flowRate;
    hair->RedoLastReset();
    for (const GroomingRecord::Stroke& stroke : record.Strokes()) ReplayStroke(stroke, 0, stroke.touches.size());
    hair->SettleWool();
    if (AccessoryManager::sInst) AccessoryManager::sInst->Wear(record.Worn());
    random = gameRandom;
    flowRate = flow;
}

// Each stroke starts from the way the wool lay when it was drawn, so the comb bends it as it did.
void ToolManager::ReplayStroke(const GroomingRecord::Stroke& stroke, std::size_t first, std::size_t end) {
    // HairManager must exist here; ReplayRecord tests for it before calling.
    HairManager& hair = *HairManager::sInst;
    // Only the first slice lays the pose, so a stroke can be replayed in parts: [0, 10) and then
    // [10, 20) goes on from where the first part left the wool. A wash acts whole in the first
    // slice and does nothing in later ones.
    if (first == 0) hair.SetPose(stroke.poseBefore);
    if (stroke.kind == GroomingRecord::Kind::Wash) {
        if (first == 0) hair.CleanHair();
        return;
    }
    for (std::size_t i = first; i < std::min(end, stroke.touches.size()); ++i) {
        const GroomingRecord::Touch& touch = stroke.touches[i];
        Folicle* folicle = hair.FolicleAt(touch.folicle);
        if (!folicle) continue;
        if (touch.tuft == GroomingRecord::Touch::kFollicleItself) {
            folicle->GrowHair();
        } else if (Tuft* tuft = folicle->GetTuft(touch.tuft)) {
            // Goes straight to ApplyToTuft, past ApplyTool, so the input lock does not stop it and
            // the touch is not recorded a second time.
            ApplyToTuft(stroke, touch.direction, *tuft);
        }
    }
}

GroomingRecordFile::Grooming ToolManager::GroomingToKeep() {
    FollowWoolResets();
    GroomingRecordFile::Grooming kept;
    kept.record = record;
    // Only the copy's stroke is closed; one still under the finger goes on in the live record.
    kept.record.EndStroke();
    if (const HairManager* hair = HairManager::sInst) {
        kept.style = hair->StyleIndex();
        kept.resetRandom = hair->LastResetRandom();
        kept.poseAfter = hair->Pose();
    }
    return kept;
}

}  // namespace game
