// Shows the chosen tool's sprite under the finger while the tool is in use; at most one
// tool sprite is shown at a time.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/tools/ToolManager.h"

namespace game {

class ToolVisualiser final : public engine::Component {
public:
    static inline engine::Ref<ToolVisualiser> sInst;

    std::vector<engine::Ref<engine::GameObject>> toolSprites;  // by eTools; an entry may be empty
    ToolManager::eTools currentTool = ToolManager::NUM_TOOLS;   // the tool shown; NUM_TOOLS for none

    void Awake() override;
    void Start() override { HideAllTools(); }

    void ShowTool(ToolManager::eTools tool);
    void HideTool();
    // Hides every sprite; the tool shown is not forgotten.
    void HideAllTools();
    void Init() { HideAllTools(); }

private:
    engine::GameObject* SpriteOf(ToolManager::eTools tool) const;
};

}  // namespace game
