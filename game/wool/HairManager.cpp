/*
 * Runs the wool of all follicles together, as one head. Init collects and generates the follicles
 * once, and WearStyle may be called before it, since the chosen style is kept and applied after
 * generation. Resets pass through ResetWool, which draws rest angles from the engine's shared
 * random generator, so saving and restoring that generator's state is what makes a reset
 * repeatable. Follicles and tufts reach back through sInst for the template, sprites and spin
 * while they are being built.
 */
#include "game/wool/HairManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/shell/base/Singleton.h"
#include "game/wool/Folicle.h"
#include "game/wool/Tuft.h"

namespace game {

REGISTER_COMPONENT(HairManager) {
    d.Field("hairpiece", &HairManager::hairpiece);
    d.Field("wool", &HairManager::wool);
    d.Field("tuftBlueprint", &HairManager::tuftBlueprint);
    d.Field("styles", &HairManager::styles);
    d.Field("glitterSprite", &HairManager::glitterSprite);
    d.Operation("Init", &HairManager::Init);
    d.Operation("ResetHair", &HairManager::ResetHair);
    d.Operation("CleanHair", &HairManager::CleanHair);
}

namespace {
const SingletonReset<HairManager> reset("HairManager");
}

void HairManager::Awake() { RegisterSingleton(sInst, *this); }

void HairManager::Init() {
    if (!hairpiece) {
        engine::Console::LogError("HairManager.Init: no hairpiece");
        return;
    }
    if (!initialised) {
        for (engine::Transform* child : hairpiece->transform()->children()) {
            if (Folicle* folicle = child->GetComponent<Folicle>()) {
                // The index is taken before the append, so it equals the follicle's place in the
                // list.
                folicle->headIndex = static_cast<int>(folicles.size());
                folicles.emplace_back(folicle);
            }
        }
        for (auto& folicle : folicles) folicle->GenerateFolicle();
        initialised = true;
        // A style chosen before generation takes hold here, laying the new chains out again in its
        // sizes, spacing and colour.
        DressFolicles();
    }
    ResetHair();
    hairpiece->SetActive(true);
}

// The random state the reset draws the rest angles from is kept, so that the same reset can
// be made again.
void HairManager::ResetHair() {
    // Copied before any angle is drawn; a copy taken after ResetWool would replay different
    // angles.
    resetRandom = engine::Random::Generator();
    ++resets;
    ResetWool();
}

void HairManager::RedoLastReset() { RedoReset(resetRandom); }

void HairManager::RedoReset(const std::mt19937& random) {
    // This rewinds the generator for the whole game, so later draws elsewhere also continue from
    // the restored state.
    engine::Random::Generator() = random;
    ResetWool();
}

float HairManager::WoolLeft() const {
    int attached = 0, starting = 0;
    for (const auto& folicle : folicles) {
        if (!folicle) continue;
        attached += folicle->GetFolicleLength();
        starting += folicle->GetStartingTufts();
    }
    return starting > 0 ? static_cast<float>(attached) / static_cast<float>(starting) : 1.0f;
}

void HairManager::ResetWool() {
    // Each tuft draws one rest angle, so a replay matches only while the follicles and their tufts
    // are visited in this same order.
    for (auto& folicle : folicles) {
        if (folicle) folicle->ResetFolicle();
    }
}

void HairManager::SettleWool() {
    for (auto& folicle : folicles) {
        if (folicle) folicle->Settle();
    }
}

std::vector<float> HairManager::Pose() const {
    std::vector<float> pose;
    for (const auto& folicle : folicles) {
        // Runs over the whole chain, not just the attached part, so a tuft's place in the pose
        // doesn't shift as wool is cut or grown.
        for (int i = 0; folicle && i < folicle->GetNumTufts(); ++i) {
            if (const Tuft* tuft = folicle->GetTuft(i)) pose.push_back(tuft->targetAngle());
        }
    }
    return pose;
}

void HairManager::SetPose(const std::vector<float>& pose) {
    std::size_t next = 0;
    for (const auto& folicle : folicles) {
        for (int i = 0; folicle && i < folicle->GetNumTufts() && next < pose.size(); ++i) {
            // An entry is used up only when the tuft exists, matching Pose, which writes none for
            // a missing tuft.
            if (Tuft* tuft = folicle->GetTuft(i)) tuft->TurnTo(pose[next++]);
        }
    }
}

Folicle* HairManager::FolicleAt(int index) const {
    return index >= 0 && index < static_cast<int>(folicles.size()) ? folicles[index].Get() : nullptr;
}

void HairManager::CleanHair() {
    for (auto& folicle : folicles) {
        if (!folicle) continue;
        folicle->CleanFolicle();
        // AddWobble scales by frame time: at 1/60 s this adds about 16.7, cut to the ceiling of 2.
        // With a frame time of zero it adds nothing.
        folicle->AddWobble(kCleanWobble);
    }
}

std::shared_ptr<engine::Sprite> HairManager::GetWoolSprite(float size) const {
    const std::vector<woolVariations>& sets = style_ && !style_->wool.empty() ? style_->wool : wool;
    const int n = static_cast<int>(sets.size());
    if (n == 0) return nullptr;
    // With 4 sets, size 0.6 gives 2.4 and so set 2; size 1 gives 4, which the clamp brings back to
    // 3.
    const int i = std::clamp(static_cast<int>(static_cast<float>(n) * size), 0, n - 1);
    return sets[i].GetRandomWool();
}

void HairManager::SetSmoothWool(bool smooth) {
    const engine::FilterMode filter = smooth ? engine::FilterMode::Bilinear : engine::FilterMode::Point;
    auto setAll = [filter](const std::vector<woolVariations>& sets) {
        for (const woolVariations& set : sets) {
            for (const std::shared_ptr<engine::Sprite>& sprite : set.woolVariants) {
                if (sprite && sprite->texture && sprite->texture->filterMode() != filter) {
                    sprite->texture->SetFilterMode(filter);
                }
            }
        }
    };
    setAll(wool);
    for (const engine::Ref<WoolStyle>& style : styles) {
        if (style) setAll(style->wool);
    }
}

void HairManager::WearStyle(int index) {
    if (index < 0 || index >= static_cast<int>(styles.size()) || !styles[index]) return;
    // Returning here leaves the current grooming untouched, cuts and dye included.
    if (styles[index].Get() == style_.Get()) return;
    style_ = styles[index];
    if (!initialised) return;
    // Restyling comes first because it replaces the tuft placements a reset restores. It also
    // draws random angles itself, so the state ResetHair saves must be taken after it.
    DressFolicles();
    ResetHair();  // a new style is a fresh start of the grooming
}

int HairManager::StyleIndex() const {
    for (int i = 0; i < static_cast<int>(styles.size()); ++i) {
        // Testing style_ first keeps an empty entry in the list from matching when no style is
        // worn.
        if (style_ && styles[i].Get() == style_.Get()) return i;
    }
    return -1;
}

// Before the first Init there is nothing to dress: generation dresses the new follicles.
void HairManager::DressFolicles() {
    if (!style_) return;
    for (auto& folicle : folicles) {
        if (folicle) folicle->Restyle(*style_);
    }
}

float HairManager::TuftSpin() const {
    return style_ ? style_->PickSpin() : engine::Random::Range(0.0f, 360.0f);
}

engine::Rect HairManager::WoolOnScreen(const engine::Camera& camera, int screenWidth, int screenHeight) const {
    // Starts inside out, so the first tuft that counts sets all four edges.
    float left = static_cast<float>(screenWidth), bottom = static_cast<float>(screenHeight), right = 0.0f, top = 0.0f;
    for (const engine::Ref<Folicle>& folicle : folicles) {
        if (!folicle) continue;
        // Stops at the attached length, so cut tufts still falling don't widen the rectangle.
        for (int i = 0; i < folicle->GetFolicleLength(); ++i) {
            const engine::SpriteRenderer* sprite = folicle->GetTuft(i)->SpriteRenderer();
            if (!sprite || !sprite->sprite || !sprite->gameObject()->activeInHierarchy()) continue;
            const engine::Vector3 scale = sprite->transform()->lossyScale();
            const engine::Rect& r = sprite->sprite->rect;
            const float w = r.width / sprite->sprite->pixelsPerUnit * std::fabs(scale.x);
            const float h = r.height / sprite->sprite->pixelsPerUnit * std::fabs(scale.y);
            const engine::Vector3 centre = sprite->transform()->position();
            // Half the diagonal covers the sprite at any turn: 3 by 4 units gives a reach of 2.5.
            const float reach = 0.5f * std::sqrt(w * w + h * h);
            const engine::Vector3 low = camera.WorldToScreenPoint(centre - engine::Vector3{reach, reach, 0});
            const engine::Vector3 high = camera.WorldToScreenPoint(centre + engine::Vector3{reach, reach, 0});
            if (high.x < 0 || high.y < 0 || low.x > screenWidth || low.y > screenHeight) continue;
            left = std::min(left, low.x);
            bottom = std::min(bottom, low.y);
            right = std::max(right, high.x);
            top = std::max(top, high.y);
        }
    }
    // Still inside out when no tuft counted. Otherwise the result isn't clipped and may run past
    // the screen's edges.
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace game
