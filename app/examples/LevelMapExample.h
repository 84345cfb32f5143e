// The level map example ("--scene levels_example"): six levels on a map, the first open, the
// others locked. Tapping an open level plays it (three stars, a score and a time) and a full
// save unlocks what follows; the map shows each level's state as the progress event comes.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ui {
class UIButton;
class UILabel;
}  // namespace ui

namespace examples {

class LevelMapExample final : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    // Plays the level at that position on the map, when it is open.
    void Play(int index);
    void Refresh();

private:
    std::vector<ui::UIButton*> buttons_;
    ui::UILabel* summary_ = nullptr;
};

}  // namespace examples
