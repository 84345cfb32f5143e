// A loaded template: an object tree kept outside the running world, copied by Instantiate.
#pragma once

#include "engine/scene/ObjectStore.h"

namespace engine {

class GameObject;

struct Template {
    ObjectStore store{false};
    GameObject* root = nullptr;
};

}  // namespace engine
