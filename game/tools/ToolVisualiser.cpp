/*
 * Keeps at most one tool sprite lit through ShowTool and HideTool, with currentTool remembering
 * which one must be put out.
 */
#include "game/tools/ToolVisualiser.h"

#include "engine/reflect/TypeDescription.h"
#include "game/shell/base/Singleton.h"

namespace game {

REGISTER_COMPONENT(ToolVisualiser) {
    d.Field("toolSprites", &ToolVisualiser::toolSprites);
    d.Operation("HideTool", &ToolVisualiser::HideTool);
    d.Operation("HideAllTools", &ToolVisualiser::HideAllTools);
}

namespace {
const SingletonReset<ToolVisualiser> reset("ToolVisualiser");
}

void ToolVisualiser::Awake() { RegisterSingleton(sInst, *this); }

engine::GameObject* ToolVisualiser::SpriteOf(ToolManager::eTools tool) const {
    const int i = static_cast<int>(tool);
    // NUM_TOOLS, a short list and an empty entry all give null, which callers take as no sprite.
    return i >= 0 && i < static_cast<int>(toolSprites.size()) ? toolSprites[i].Get() : nullptr;
}

void ToolVisualiser::ShowTool(ToolManager::eTools tool) {
    // The old sprite goes out first, while currentTool still names it. If the new tool has no
    // sprite, currentTool stays NUM_TOOLS and nothing is shown.
    HideTool();
    if (engine::GameObject* sprite = SpriteOf(tool)) {
        currentTool = tool;
        sprite->SetActive(true);
    }
}

void ToolVisualiser::HideTool() {
    if (currentTool == ToolManager::NUM_TOOLS) return;
    if (engine::GameObject* sprite = SpriteOf(currentTool)) sprite->SetActive(false);
    currentTool = ToolManager::NUM_TOOLS;
}

void ToolVisualiser::HideAllTools() {
    for (const auto& sprite : toolSprites) {
        if (sprite) sprite->SetActive(false);
    }
}

}  // namespace game
