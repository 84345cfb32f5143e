// A button of the tray's pieces page: a finger pressed on it picks up its piece, which then
// follows the finger (AccessoryManager). Its object carries the piece's picture and a touch
// area larger than it.
#pragma once

#include "engine/scene/Component.h"
#include "ui/input/UITouchHandler.h"

namespace game {

class PieceButton final : public engine::Component, public ui::UITouchHandler {
public:
    int piece = 0;  // AccessoryManager's piece number

    void OnPress(bool pressed) override;
};

}  // namespace game
