// Shows one of two variants of a part of a page: the child "US" on devices whose country is
// the United States, the child "NonUS" everywhere else (the country code compared exactly).
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ShowHideUS final : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
