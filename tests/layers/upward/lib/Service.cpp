// Library code at the layer's top, in no room of its floors, including a test helper: the
// layer rule must refuse both.
#include "lib/events/Events.h"
#include "tests/support/EngineFixture.h"
