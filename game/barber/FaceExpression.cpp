#include "game/barber/FaceExpression.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeDescription.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/barber/AvatarSelector.h"
#include "game/tools/ToolManager.h"
#include "game/wool/HairManager.h"

namespace game {

REGISTER_COMPONENT(FaceExpression) {
    d.Field("lids", &FaceExpression::lids);
    d.Field("happyEyes", &FaceExpression::happyEyes);
    d.Field("cheeks", &FaceExpression::cheeks);
    d.Field("mouthO", &FaceExpression::mouthO);
    d.Field("mouthWarp", &FaceExpression::mouthWarp);
    d.Field("eyeWarp", &FaceExpression::eyeWarp);
    d.Field("drawnSkin", &FaceExpression::drawnSkin);
    d.Field("blinkEveryMin", &FaceExpression::blinkEveryMin);
    d.Field("blinkEveryMax", &FaceExpression::blinkEveryMax);
    d.Field("blinkLength", &FaceExpression::blinkLength);
    d.Field("smileHold", &FaceExpression::smileHold);
    d.Field("giggleHold", &FaceExpression::giggleHold);
    d.Field("pleasedHold", &FaceExpression::pleasedHold);
    d.Field("tickleCooldown", &FaceExpression::tickleCooldown);
    d.Field("tickleChance", &FaceExpression::tickleChance);
    d.Field("baldShare", &FaceExpression::baldShare);
    d.Field("seed", &FaceExpression::seed);
    d.Operation("Please", &FaceExpression::Please);
}

namespace {

constexpr int kGiggles = 4;              // SFX_AHHHS_01 .. 04
constexpr float kEaseRate = 12.0f;       // share of the way to a new look per second (times the frame)
constexpr float kStill = 0.004f;         // a change smaller than this is not drawn again
constexpr float kWoolCheckEvery = 0.2f;  // seconds between two looks at how much wool is left
constexpr float kBaldMargin = 0.05f;     // more wool than baldShare by this ends the surprise
constexpr float kSmileLift = 0.13f;      // the mouth's corners rise by this share of the grid's height
constexpr float kSmileWiden = 0.05f;
constexpr float kOpenLift = 0.34f;       // the lips part by this, times v(1 - v^2)
constexpr float kOpenNarrow = 0.22f;
constexpr float kEyeGrow = 0.35f;        // the eyes' middles grow by this share
constexpr float kEyeReach = 0.48f;       // how far round each eye the growth reaches, in the grid's u
constexpr float kCheekAlpha = 0.75f;
constexpr float kLidLight = 0.1f;
constexpr int kSkinSample = 3;  // texels each way round the point whose colour the lids take

float Square(float x) { return x * x; }

// Whether a value moved enough to be drawn again (reaching or leaving zero always is).
bool Differs(float now, float shown) { return std::fabs(now - shown) >= kStill || (now == 0.0f) != (shown == 0.0f); }

void SetShown(engine::Renderer* renderer, bool shown) {
    if (renderer && renderer->enabled() != shown) renderer->SetEnabled(shown);
}

}  // namespace

FaceExpression* FaceExpression::OfActiveHead() {
    const AvatarSelector* selector = AvatarSelector::sInst;
    engine::GameObject* head = selector ? selector->activeHead.Get() : nullptr;
    return head ? head->GetComponent<FaceExpression>() : nullptr;
}

void FaceExpression::Awake() {
    for (const auto& lid : lids) lidScale_.push_back(lid ? lid->transform()->localScale() : engine::Vector3{});
    if (mouthO) mouthScale_ = mouthO->transform()->localScale();
    if (mouthWarp) mouthWarp->SetGrid(8, 6);
    if (eyeWarp) eyeWarp->SetGrid(12, 6);
}

void FaceExpression::Start() {
    // Each head of the row blinks in a rhythm of its own.
    int place = 0;
    if (const AvatarSelector* selector = AvatarSelector::sInst) {
        const auto& faces = selector->faces;
        const auto it = std::find_if(faces.begin(), faces.end(), [this](const auto& f) { return f.Get() == gameObject(); });
        if (it != faces.end()) place = static_cast<int>(it - faces.begin());
    }
    random_.seed(static_cast<std::uint32_t>(seed) + 7919u * static_cast<std::uint32_t>(place));
    nextBlink_ = blinkEveryMin + (blinkEveryMax - blinkEveryMin) * Roll();
    Show();
}

void FaceExpression::Update() {
    const float dt = engine::Time::deltaTime();
    clock_ += dt;
    if (!ToolManager::sInst || !ToolManager::sInst->ToolIsActive()) strokeEnded_ = true;
    Blink();
    CheckWool();
    mood_ = MoodNow();
    Ease(dt);
    Show();
}

float FaceExpression::Roll() {
    // Worked out here, not by the standard library's distribution: the same on every library.
    return static_cast<float>(static_cast<double>(random_()) / 4294967296.0);
}

void FaceExpression::ToolTouched(int tool) {
    const bool newStroke = strokeEnded_;
    strokeEnded_ = false;
    smileUntil_ = clock_ + smileHold;
    const bool tickles = tool == ToolManager::ET_COMB || tool == ToolManager::ET_CLIPPERS;
    if (!tickles || !newStroke || clock_ < nextTickle_ || Roll() >= tickleChance) return;
    giggleUntil_ = clock_ + giggleHold;
    nextTickle_ = clock_ + tickleCooldown;
    ++giggles_;
    const int giggle = std::min(static_cast<int>(Roll() * kGiggles), kGiggles - 1);
    if (SoundManager::sInst) {
        SoundManager::sInst->PlaySound(static_cast<SoundManager::eSfx>(SoundManager::SFX_AHHHS_01 + giggle), false);
    }
}

void FaceExpression::Please() {
    pleasedUntil_ = clock_ + pleasedHold;
    mood_ = Mood::Pleased;
    look_ = LookOf(mood_);
    // No blink spoils the picture.
    blinkStart_ = -1.0f;
    blink_ = 0.0f;
    nextBlink_ = std::max(nextBlink_, pleasedUntil_);
    Show();
}

FaceExpression::Mood FaceExpression::MoodNow() const {
    if (clock_ < pleasedUntil_) return Mood::Pleased;
    if (clock_ < giggleUntil_) return Mood::Giggling;
    if (bald_) return Mood::Surprised;
    if (clock_ < smileUntil_) return Mood::Smiling;
    return Mood::Calm;
}

FaceExpression::Look FaceExpression::LookOf(Mood mood) {
    switch (mood) {
        case Mood::Pleased: return {1.0f, 0.0f, 0.9f, 0.0f};
        case Mood::Giggling: return {1.0f, 0.0f, 1.0f, 1.0f};
        case Mood::Surprised: return {0.0f, 1.0f, 0.0f, 0.0f};
        case Mood::Smiling: return {0.7f, 0.0f, 0.35f, 0.0f};
        case Mood::Calm: break;
    }
    return {};
}

// A blink closes the lids over two fifths of its length, holds them shut for a fifth and
// opens them over the rest; happy closed eyes leave no room for one.
void FaceExpression::Blink() {
    if (blinkStart_ < 0.0f && clock_ >= nextBlink_ && mood_ != Mood::Giggling) {
        blinkStart_ = clock_;
        ++blinks_;
    }
    if (blinkStart_ < 0.0f) return;
    const float t = (clock_ - blinkStart_) / std::max(blinkLength, 0.01f);
    if (t >= 1.0f) {
        blinkStart_ = -1.0f;
        blink_ = 0.0f;
        nextBlink_ = clock_ + blinkEveryMin + (blinkEveryMax - blinkEveryMin) * Roll();
        return;
    }
    blink_ = std::clamp(std::min(t / 0.4f, (1.0f - t) / 0.4f), 0.0f, 1.0f);
}

void FaceExpression::CheckWool() {
    if (clock_ < nextWoolCheck_) return;
    nextWoolCheck_ = clock_ + kWoolCheckEvery;
    const AvatarSelector* selector = AvatarSelector::sInst;
    const HairManager* hair = HairManager::sInst;
    const bool wearsWool = selector && selector->activeHead.Get() == gameObject() && hair && hair->IsInitialised();
    if (!wearsWool) {
        bald_ = false;
        return;
    }
    const float left = hair->WoolLeft();
    bald_ = bald_ ? left < baldShare + kBaldMargin : left < baldShare;
}

void FaceExpression::Ease(float dt) {
    const Look aim = LookOf(mood_);
    const float share = std::min(1.0f, dt * kEaseRate);
    auto step = [share](float& now, float target) {
        now += (target - now) * share;
        if (std::fabs(target - now) < kStill) now = target;
    };
    step(look_.smile, aim.smile);
    step(look_.open, aim.open);
    step(look_.blush, aim.blush);
    step(look_.happy, aim.happy);
}

void FaceExpression::Show() {
    const bool changed = Differs(look_.smile, shown_.smile) || Differs(look_.open, shown_.open) ||
                         Differs(look_.blush, shown_.blush) || Differs(look_.happy, shown_.happy) ||
                         Differs(blink_, shownBlink_);
    if (!changed) return;
    shown_ = look_;
    shownBlink_ = blink_;
    const engine::Color skin = LidColour();
    for (std::size_t i = 0; i < lids.size(); ++i) {
        engine::SpriteRenderer* lid = lids[i].Get();
        if (!lid) continue;
        SetShown(lid, blink_ > 0.0f && look_.happy < 1.0f);
        const engine::Vector3 full = lidScale_[i];
        lid->transform()->SetLocalScale({full.x, full.y * blink_, full.z});
        lid->color = skin;
    }
    for (const auto& eye : happyEyes) {
        if (!eye) continue;
        SetShown(eye.Get(), look_.happy > 0.0f);
        eye->color = engine::Color{skin.r, skin.g, skin.b, look_.happy};
    }
    for (const auto& cheek : cheeks) {
        if (!cheek) continue;
        SetShown(cheek.Get(), look_.blush > 0.0f);
        cheek->color.a = look_.blush * kCheekAlpha;
    }
    if (mouthO) {
        SetShown(mouthO.Get(), look_.open > 0.0f);
        mouthO->color.a = std::min(1.0f, look_.open * 1.5f);
        const float size = 0.4f + 0.6f * look_.open;
        mouthO->transform()->SetLocalScale(mouthScale_ * size);
    }
    BendMouth();
    BendEyes();
}

std::shared_ptr<engine::Texture> FaceExpression::Photo() const {
    const auto* face = GetComponent<engine::Renderer>();
    return face && face->enabled() ? face->drawingMaterial().mainTexture : nullptr;
}

// The grid draws the part of the photo under it: the head's quad shows the photo over its unit
// square, and the grid is a rectangle of that square.
void FaceExpression::FitWarp(engine::WarpRenderer& warp) const {
    const auto* face = GetComponent<engine::Renderer>();
    if (!face) return;
    const engine::Material& photo = face->drawingMaterial();
    const engine::Vector3 at = warp.transform()->localPosition();
    const engine::Vector3 size = warp.transform()->localScale();
    engine::Material& own = warp.material();
    own.mainTexture = photo.mainTexture;
    own.color = photo.color;
    own.mainTextureScale = {size.x * photo.mainTextureScale.x, size.y * photo.mainTextureScale.y};
    own.mainTextureOffset = {photo.mainTextureOffset.x + (at.x - size.x * 0.5f + 0.5f) * photo.mainTextureScale.x,
                             photo.mainTextureOffset.y + (at.y - size.y * 0.5f + 0.5f) * photo.mainTextureScale.y};
}

engine::Vector2 FaceExpression::MouthBend(float u, float v, float smile, float open) {
    const float across = Square(1.0f - u * u), up = Square(1.0f - v * v);
    // The corners (u near +-0.58) rise most, the middle dips a little: a curve, not a lift.
    const float corners = 6.75f * u * u * across;
    const engine::Vector2 smiled{kSmileWiden * u * (1.0f - u * u) * up, kSmileLift * (corners - 0.3f * across) * up};
    const engine::Vector2 opened{-kOpenNarrow * u * (1.0f - u * u) * up, kOpenLift * v * (1.0f - v * v) * across};
    return smiled * smile + opened * open;
}

engine::Vector2 FaceExpression::EyeBend(float u, float v, float wide, float eyeU) {
    const float side = u < 0.0f ? -eyeU : eyeU;
    const float du = u - side;
    const float reach = 1.0f - (du * du + v * v * kEyeReach * kEyeReach) / (kEyeReach * kEyeReach);
    if (reach <= 0.0f) return {};
    // In the grid's own units (-0.5..0.5), half the -1..1 measure.
    const float grow = kEyeGrow * wide * Square(reach) * 0.5f;
    return {du * grow, v * kEyeReach * grow};
}

void FaceExpression::BendMouth() const {
    if (!mouthWarp) return;
    const bool bent = Photo() && (look_.smile > 0.0f || look_.open > 0.0f);
    SetShown(mouthWarp.Get(), bent);
    if (!bent) return;
    FitWarp(*mouthWarp);
    engine::WarpRenderer& warp = *mouthWarp;
    for (int row = 0; row <= warp.rows(); ++row) {
        for (int column = 0; column <= warp.columns(); ++column) {
            const engine::Vector2 still = warp.StillCorner(column, row);
            warp.SetOffset(column, row, MouthBend(2.0f * still.x, 2.0f * still.y, look_.smile, look_.open));
        }
    }
}

void FaceExpression::BendEyes() const {
    if (!eyeWarp) return;
    const bool bent = Photo() && look_.open > 0.0f && !lids.empty() && lids[0];
    SetShown(eyeWarp.Get(), bent);
    if (!bent) return;
    FitWarp(*eyeWarp);
    engine::WarpRenderer& warp = *eyeWarp;
    // The eyes sit where the lids do, across the grid.
    const float eyeU = std::fabs(lids[0]->transform()->localPosition().x - warp.transform()->localPosition().x) /
                       (0.5f * warp.transform()->localScale().x);
    for (int row = 0; row <= warp.rows(); ++row) {
        for (int column = 0; column <= warp.columns(); ++column) {
            const engine::Vector2 still = warp.StillCorner(column, row);
            warp.SetOffset(column, row, EyeBend(2.0f * still.x, 2.0f * still.y, look_.open, eyeU));
        }
    }
}

engine::Color FaceExpression::LidColour() {
    const std::shared_ptr<engine::Texture> photo = Photo();
    if (!photo) return drawnSkin;
    if (photo.get() == lidPhoto_ && photo->version() == lidPhotoVersion_) return lidColour_;
    lidPhoto_ = photo.get();
    lidPhotoVersion_ = photo->version();
    // Between each eye and its cheek, where the photo shows skin and no eyelash or eyebrow.
    const auto* face = GetComponent<engine::Renderer>();
    const engine::Material& m = face->drawingMaterial();
    engine::Color sum{0, 0, 0, 0};
    int count = 0;
    for (std::size_t i = 0; i < cheeks.size() && i < happyEyes.size(); ++i) {
        if (!cheeks[i] || !happyEyes[i]) continue;
        const engine::Vector3 at =
            (cheeks[i]->transform()->localPosition() + happyEyes[i]->transform()->localPosition()) * 0.5f;
        const float u = m.mainTextureOffset.x + (at.x + 0.5f) * m.mainTextureScale.x;
        const float v = m.mainTextureOffset.y + (at.y + 0.5f) * m.mainTextureScale.y;
        const int cx = static_cast<int>(u * static_cast<float>(photo->width()));
        const int cy = static_cast<int>(v * static_cast<float>(photo->height()));
        for (int y = cy - kSkinSample; y <= cy + kSkinSample; ++y) {
            for (int x = cx - kSkinSample; x <= cx + kSkinSample; ++x) {
                sum = sum + photo->GetPixel(x, y);
                ++count;
            }
        }
    }
    // A lid catches the light a little more than the skin below the eye.
    lidColour_ = count > 0 ? engine::Color::Lerp(sum * (1.0f / static_cast<float>(count)), engine::Color::White(), kLidLight)
                           : drawnSkin;
    lidColour_.a = 1.0f;
    return lidColour_;
}

}  // namespace game
