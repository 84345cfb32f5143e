/*
 * Registers the 3D collider table as an engine module; its methods are inline.
 */
#include "engine/physics/Physics3DModule.h"

namespace engine {

ENGINE_MODULE(Physics3DModule, 210);

}  // namespace engine
