// At start, switches off every object in autoDisable, then switches on every object in
// autoActivate, so an object in both lists ends active.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lib {

class AutoActivate final : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> autoActivate;
    std::vector<engine::Ref<engine::GameObject>> autoDisable;

    void Start() override;
};

}  // namespace lib
