// The face on a head comes alive: it blinks now and then, smiles while a tool works the wool,
// giggles (an "aah" or "ooh") when the comb or the clippers tickle it — not on every stroke:
// at most once a few seconds, and then only by chance — looks surprised, mouth in an "O" and
// eyes wide, while the wool is nearly all gone, and beams when its picture is saved.
//
// It works on a photo as well as on the drawn face. Skin-coloured lids (their colour taken
// from the photo's skin under the eyes) close over the eyes to blink, or show happy closed
// eyes for a giggle; rosy cheeks fade in over a smile. The photo itself is bent by two small grids
// (WarpRenderer) drawn over it: the mouth's corners pulled up into a smile, or the lips drawn
// apart round a cartoon "O"; the eyes grown wider. Every piece is a child of the head placed in
// the scene at the face window's eye line and mouth, and each is drawn only while it shows, so a
// face at rest costs nothing to draw, and a blink a handful of small quads.
//
// Its own seeded random source times the blinks and the giggles: the game's shared one is left
// as it was, so adding a face changes no other seeded draw.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WarpRenderer.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace game {

class FaceExpression final : public engine::Component {
public:
    // What the face shows, strongest first when several apply.
    enum class Mood { Pleased, Giggling, Surprised, Smiling, Calm };

    std::vector<engine::Ref<engine::SpriteRenderer>> lids;       // left and right; pivot at the lid's top
    std::vector<engine::Ref<engine::SpriteRenderer>> happyEyes;  // closed smiling eyes, left and right
    std::vector<engine::Ref<engine::SpriteRenderer>> cheeks;     // the blush, left and right
    engine::Ref<engine::SpriteRenderer> mouthO;                  // the surprised mouth
    engine::Ref<engine::WarpRenderer> mouthWarp;                 // over the photo's mouth
    engine::Ref<engine::WarpRenderer> eyeWarp;                   // over the photo's eyes
    engine::Color drawnSkin = engine::Color::White();  // the lids' colour on the drawn face
    float blinkEveryMin = 2.5f;   // seconds between two blinks, drawn between these
    float blinkEveryMax = 6.0f;
    float blinkLength = 0.2f;     // seconds from open to closed and open again
    float smileHold = 1.2f;       // seconds a smile lasts after the tool's last touch
    float giggleHold = 1.4f;      // seconds a giggle lasts
    float pleasedHold = 3.0f;     // seconds the face beams after a save
    float tickleCooldown = 3.0f;  // seconds after a giggle before the next can come
    float tickleChance = 0.45f;   // of a comb or clippers stroke making the face giggle, 0..1
    float baldShare = 0.12f;      // the face is surprised with less of its wool than this share left
    int seed = 1;                 // of the face's own random source (the head's place in the row is added)

    // The face of the head being groomed (or centred in the row), or null.
    static FaceExpression* OfActiveHead();

    void Awake() override;
    void Start() override;
    void Update() override;

    // The current tool changed the wool (ToolManager::eTools).
    void ToolTouched(int tool);
    // The picture is being saved: the face beams at once, in the very frame that is captured.
    void Please();

    Mood mood() const { return mood_; }
    // How far the lids are closed for a blink, 0..1.
    float blinkClosure() const { return blink_; }
    // Blinks begun since the start.
    int blinks() const { return blinks_; }
    // Giggles begun since the start.
    int giggles() const { return giggles_; }

    // Where the mouth's grid moves its corner at (u, v), -1..1 across and up the grid, for a
    // smile and an open "O" of the given strengths (0..1), in the grid's own units. The edges
    // stay still.
    static engine::Vector2 MouthBend(float u, float v, float smile, float open);
    // The same for the eyes' grid (eyes at u = -eyeU and +eyeU, v = 0) grown wider by `wide`.
    static engine::Vector2 EyeBend(float u, float v, float wide, float eyeU);

private:
    struct Look {
        float smile = 0.0f, open = 0.0f, blush = 0.0f, happy = 0.0f;
    };
    static Look LookOf(Mood mood);

    Mood MoodNow() const;
    void Blink();
    void CheckWool();
    void Ease(float dt);
    void Show();
    // The photo on the head, or null while it wears the drawn face.
    std::shared_ptr<engine::Texture> Photo() const;
    void FitWarp(engine::WarpRenderer& warp) const;
    void BendMouth() const;
    void BendEyes() const;
    // The lids' colour: the photo's skin under the eyes, or the drawn face's.
    engine::Color LidColour();
    // Uniform in [0, 1) from the face's own source.
    float Roll();

    std::mt19937 random_;
    float clock_ = 0.0f;
    float nextBlink_ = 0.0f;
    float blinkStart_ = -1.0f;
    float blink_ = 0.0f;
    float smileUntil_ = -1.0f, giggleUntil_ = -1.0f, pleasedUntil_ = -1.0f;
    float nextTickle_ = 0.0f;
    bool strokeEnded_ = true;  // the tool has left the wool since its last touch
    float nextWoolCheck_ = 0.0f;
    bool bald_ = false;
    Mood mood_ = Mood::Calm;
    Look look_;
    Look shown_{-1.0f, -1.0f, -1.0f, -1.0f};
    float shownBlink_ = -1.0f;
    std::vector<engine::Vector3> lidScale_;  // each lid's scale when closed, from the scene
    engine::Vector3 mouthScale_{1.0f, 1.0f, 1.0f};  // the "O" at its widest, from the scene
    const engine::Texture* lidPhoto_ = nullptr;
    std::uint64_t lidPhotoVersion_ = 0;
    engine::Color lidColour_ = engine::Color::White();
    int blinks_ = 0;
    int giggles_ = 0;
};

}  // namespace game
