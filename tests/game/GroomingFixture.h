// A small grooming set-up built in code for the game's tests: the managers, a hairpiece of
// follicles at chosen x positions, a tuft template with a trigger on its sprite child, a
// world camera looking at a head sphere on layer 9, and sound slots holding short tones.
#pragma once

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputModule.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "game/audio/SoundManager.h"
#include "game/shell/base/CameraManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/base/Global.h"
#include "game/shell/base/InputManager.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/tools/HairTool.h"
#include "game/tools/ToolButton.h"
#include "game/tools/ToolManager.h"
#include "game/tools/ToolVisualiser.h"
#include "game/wool/FlatSprite.h"
#include "game/wool/Folicle.h"
#include "game/wool/HairManager.h"
#include "game/wool/Tuft.h"

namespace wooltest {

// SetUp writes this text to a resource file, and MakeHair loads it from there. The tuftSprite path
// is made of the object's own name and its child's name, so renaming either one means changing the
// path too.
inline constexpr const char* kTestTuftTemplate = R"({"name": "Tuft",
  "components": [{"type": "Tuft", "tuftSprite": "Tuft/Sprite", "animDuration": 0.25,
                  "growAnim": [[0, 0, 0, 4], [0.5, 1.2, 0, 0], [1, 1, 0, 0]]}],
  "children": [{"name": "Sprite", "components": [
      {"type": "SpriteRenderer"}, {"type": "CircleCollider2D", "isTrigger": true, "radius": 15},
      {"type": "FlatSprite"}]}]})";

// A test calls the Make methods it needs, and each keeps pointers to what it built in the fields
// below. FolicleAt needs MakeHair first. ScreenOf, PressAt and MoveTo go through the camera, so
// they need MakeTools first.
class GroomingFixture : public EngineFixture {
protected:
    static constexpr float kToolRadius = 0.2f;  // world units, every tool

    // The base set-up comes first, then the template goes to disk before a test can call MakeHair.
    // The file's path here and the name MakeHair passes to LoadTemplate must stay in step.
    void SetUp() override {
        EngineFixture::SetUp();
        WriteResource("resources/Prefabs/TestTuft.json", kTestTuftTemplate);
    }

    // The hair manager and a hidden hairpiece with one follicle at each (x, y).
    game::HairManager* MakeHair(const std::vector<engine::Vector2>& places) {
        auto* managerObject = engine::GameObject::Create("HairManager");
        hair = managerObject->AddComponent<game::HairManager>();
        hair->tuftBlueprint = engine::Resources::LoadTemplate("Prefabs/TestTuft");
        hair->hairpiece = engine::GameObject::Create("Hairpiece");
        hair->hairpiece->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        // Hidden before the first follicle is added, so every follicle gets its shape and collider
        // while the hairpiece is inactive. Showing it is left to the test.
        hair->hairpiece->SetActive(false);
        for (std::size_t i = 0; i < places.size(); ++i) {
            auto* o = engine::GameObject::Create("Folicle" + std::to_string(i), hair->hairpiece->transform());
            // The position is set after parenting and is in world units, so the hairpiece's scale
            // does not shrink the spacing: a follicle placed at x = 0.5 sits at local x = 50.
            o->transform()->SetPosition({places[i].x, places[i].y, 0.0f});
            auto* f = o->AddComponent<game::Folicle>();
            // The curve falls in a straight line from 0.6 at 0 to 0.3 at 1, so it gives 0.45
            // halfway.
            f->hair_Shape = engine::AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 0.3f);
            o->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
            // With the scale of 0.01 this comes to 0.04 world units.
            o->GetComponent<engine::CircleCollider2D>()->radius = 4.0f;  // before the hairpiece's scale
        }
        return hair;
    }

    // Reads the manager's own list, which MakeHair does not fill itself, so the manager must have
    // gathered its follicles before this is called. The index is not checked.
    game::Folicle* FolicleAt(int i) const { return hair->folicles[i].Get(); }

    // Game and navigation managers (barber page in front), input, the world camera at z = -10
    // looking at a head sphere of radius 1.5 on layer 9, and the tool manager with its contact area.
    game::ToolManager* MakeTools() {
        engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        nav = engine::GameObject::Create("NavigationManager")->AddComponent<game::NavigationManager>();
        // Set directly, so no page has to exist or open for the tools to find the barber page in
        // front.
        nav->currentPage = game::EP_BARBER;
        engine::GameObject::Create("InputManager")->AddComponent<game::InputManager>();

        auto* cameraObject = engine::GameObject::Create("WorldCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 2.0f;
        auto* cameras = engine::GameObject::Create("CameraManager")->AddComponent<game::CameraManager>();
        // The camera is handed over before EnableCameras runs, so the manager already has it by
        // then.
        cameras->camera3D = camera;
        cameras->EnableCameras();

        auto* head = engine::GameObject::Create("Head");
        // Takes the layer from the tool manager's constant, so the head stays on the tools'
        // surface layer if that number changes.
        head->SetLayer(game::ToolManager::kHeadSurfaceLayer);
        head->AddComponent<engine::SphereCollider>()->radius = 1.5f;

        auto* toolsObject = engine::GameObject::Create("ToolManager");
        tools = toolsObject->AddComponent<game::ToolManager>();
        auto* contact = engine::GameObject::Create("ToolCollider");
        auto* collider = contact->AddComponent<engine::CapsuleCollider2D>();
        collider->isTrigger = true;
        // The contact area starts switched off, so it touches no wool until something enables it.
        collider->SetEnabled(false);
        contact->AddComponent<engine::Rigidbody2D>()->isKinematic = true;  // lets it meet the wool
        hairTool = contact->AddComponent<game::HairTool>();
        tools->toolColliderObj = contact;
        tools->toolCollider = collider;
        // One entry for each tool in both lists, so a lookup by tool number stays in range.
        tools->toolApplyRate.assign(game::ToolManager::NUM_TOOLS, 0.1f);
        tools->toolRadius.assign(game::ToolManager::NUM_TOOLS, kToolRadius);
        // Four colours, one for each of the buttons Colour0 to Colour3 below.
        tools->dyeColours = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0.5f, 0, 1}};
        // The order matters, because toolSprites is looked up by tool number: Clippers lands at 0,
        // Scissors at 1 and Comb at 2. A new tool's name must go in at its own number.
        for (const char* name : {"Clippers", "Scissors", "Comb", "Grower", "Shampoo", "Colour0", "Colour1", "Colour2",
                                 "Colour3", "Dryer", "Curler", "Glitter", "Rainbow", "Stripes", "Dots"}) {
            auto* button = engine::GameObject::Create(name);
            auto* glow = engine::GameObject::Create(std::string(name) + "Glow", button->transform());
            button->AddComponent<game::ToolButton>()->glowSprite = glow;
            tools->toolSprites.emplace_back(button);
        }
        tools->barbersFloor = engine::GameObject::Create("Floor");
        return tools;
    }

    // A sound manager with every slot holding a tone of `seconds`.
    game::SoundManager* MakeSounds(float seconds = 0.5f) {
        auto* o = engine::GameObject::Create("SoundManager");
        sounds = o->AddComponent<game::SoundManager>();
        auto clip = Tone(seconds);
        // The first SFX_COUNT slots become effects, each at the index of its number, and the last
        // two become music. All of them share one clip.
        for (int i = 0; i < game::SoundManager::SFX_COUNT + 2; ++i) {
            auto* sourceObject = engine::GameObject::Create("Slot" + std::to_string(i), o->transform());
            auto* source = sourceObject->AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            source->clip = clip;
            if (i < game::SoundManager::SFX_COUNT) {
                sounds->sfx.emplace_back(source);
            } else {
                sounds->music.emplace_back(source);
            }
        }
        return sounds;
    }

    // A quiet mono sine with a peak of 0.2. The frame count is cut to a whole number, so 0.5
    // seconds gives 22050 samples, and a step of 0.06 radians a sample makes about 421 Hz.
    static std::shared_ptr<engine::AudioClip> Tone(float seconds) {
        engine::DecodedAudio audio;
        audio.channels = 1;
        audio.frequency = 44100;
        const int frames = static_cast<int>(seconds * 44100);
        audio.samples.resize(frames);
        for (int i = 0; i < frames; ++i) audio.samples[i] = 0.2f * std::sin(i * 0.06f);
        return engine::AudioClip::FromSamples("tone", std::move(audio));
    }

    // Screen pixels of a world point as the world camera sees it.
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::InputState& input() { return engine::InputModule::Current()->state(); }
    // Press, move and lift all use finger 0, so together they make one stroke.
    void PressAt(engine::Vector3 world) { input().TouchDown(0, ScreenOf(world)); }
    void MoveTo(engine::Vector3 world) { input().TouchMove(0, ScreenOf(world)); }
    // Passes a default position, not the place the finger last reached, so a stroke's end point
    // has to come from the last MoveTo.
    void Lift() { input().TouchUp(0, {}); }

    // Each pointer stays null until the Make method that sets it has run.
    game::HairManager* hair = nullptr;
    game::ToolManager* tools = nullptr;
    game::HairTool* hairTool = nullptr;
    game::SoundManager* sounds = nullptr;
    game::NavigationManager* nav = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace wooltest
