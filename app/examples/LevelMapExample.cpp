/*
 * Shows a map of level buttons and keeps it in step with the lib::Levels registry. Start registers
 * the levels, builds a button for each and listens for the progress event. A tap goes to Play,
 * which changes the level and saves but leaves the widgets alone; Refresh redraws them from the
 * registry. Buttons and levels are matched by position, so both must follow the order of
 * kLevelIds.
 */
#include "app/examples/LevelMapExample.h"

#include "app/examples/ExampleWidgets.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/events/Events.h"
#include "lib/levels/Levels.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISprite.h"

namespace examples {

REGISTER_COMPONENT(LevelMapExample) {}

namespace {
constexpr const char* kLevelIds[] = {"meadow", "forest", "river", "hills", "snow", "castle"};
constexpr int kFormatVersion = 1;
constexpr int kColumns = 2;
const engine::Vector2 kButtonSize{420, 220};  // virtual pixels on a 1080 x 1920 screen
constexpr float kColumnSpacing = 480;
constexpr float kRowSpacing = 300;
const engine::Color kLocked{0.62f, 0.62f, 0.64f, 1};
const engine::Color kOpen{0.55f, 0.85f, 0.55f, 1};
const engine::Color kDone{0.98f, 0.8f, 0.3f, 1};
const engine::Color kInk{0.25f, 0.18f, 0.12f, 1};
}  // namespace

void LevelMapExample::Start() {
    lib::Levels::Init(kFormatVersion);
    for (const char* id : kLevelIds) lib::Levels::Register(id);
    engine::Transform* map = transform();
    MakeBox(map, "Backdrop", {0, 0}, {1080, 1920}, {0.93f, 0.9f, 0.82f, 1}, 0);
    MakeLabel(map, "Title", "Level map", {0, 780}, {1000, 140}, 90, kInk, 1);
    const int count = static_cast<int>(std::size(kLevelIds));
    for (int i = 0; i < count; ++i) {
        // Columns lie either side of the centre and rows go downwards. Index 5 is column 1, row 2,
        // so x = 0.5 * 480 = 240 and y = 420 - 2 * 300 = -180.
        const float x = (static_cast<float>(i % kColumns) - 0.5f) * kColumnSpacing;
        const float y = 420 - static_cast<float>(i / kColumns) * kRowSpacing;
        buttons_.push_back(MakeButton(map, std::string("Level ") + kLevelIds[i], "", {x, y}, kButtonSize, kLocked,
                                      [this, i] { Play(i); }));
    }
    summary_ = MakeLabel(map, "Summary", "", {0, -560}, {1000, 260}, 48, kInk, 1);
    // Listening starts once the widgets exist, so an event finds them all; the direct Refresh call
    // then fills in the first state.
    lib::Events::Listen(lib::Levels::EVENT_PROGRESS_CHANGED, lib::Callback<>::Of<&LevelMapExample::Refresh>(this, "Refresh"),
                        true);
    Refresh();
}

void LevelMapExample::OnDestroy() {
    // Must name the same event and callback as Listen did, or the event could still call a
    // component that has gone.
    lib::Events::Forget(lib::Levels::EVENT_PROGRESS_CHANGED, lib::Callback<>::Of<&LevelMapExample::Refresh>(this, "Refresh"));
}

void LevelMapExample::Play(int index) {
    // at() throws for an index outside the registry, so the index must be that of a registered
    // level.
    lib::Level* level = lib::Levels::all().at(static_cast<std::size_t>(index)).get();
    if (level->locked()) return;
    level->SetStars(3);
    level->SetScore(100 * level->number);
    level->SetTime(20.0f + static_cast<float>(index) * 5.0f);
    level->SetCompleted(true);
    // Saving comes last so that the stars, score, time and completion are all set by then.
    lib::Levels::SaveToStorebox();
}

void LevelMapExample::Refresh() {
    const auto& levels = lib::Levels::all();
    for (std::size_t i = 0; i < buttons_.size() && i < levels.size(); ++i) {
        const lib::Level& level = *levels[i];
        auto* box = buttons_[i]->gameObject()->GetComponent<ui::UISprite>();
        // Completion is tested before the lock, here and in the text below, so colour and wording
        // agree. A completed level with three stars shows "***" under its title.
        const engine::Color colour = level.completed() ? kDone : level.locked() ? kLocked : kOpen;
        box->color = colour;
        buttons_[i]->defaultColor = colour;
        std::string state = level.completed() ? std::string(static_cast<std::size_t>(level.stars()), '*')
                                              : level.locked() ? "locked" : "play!";
        box->transform()->Find("Label")->gameObject()->GetComponent<ui::UILabel>()->text = level.title + "\n" + state;
    }
    if (summary_) {
        summary_->text = "Unlocked " + std::to_string(lib::Levels::TotalUnlocked()) + " of " +
                         std::to_string(lib::Levels::TotalLevels()) + ", stars " + std::to_string(lib::Levels::TotalStars()) +
                         (lib::Levels::AllLevelsComplete() ? "\nAll done!" : "\nTap a green level");
    }
}

}  // namespace examples
