// Library code including a test helper: the layer rule must refuse it.
#include "lib/events/Events.h"
#include "tests/support/EngineFixture.h"
