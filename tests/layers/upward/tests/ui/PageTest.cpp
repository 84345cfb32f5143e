// A test of the widget toolkit reaching up into the library: the layer rule must refuse it.
#include "tests/support/EngineFixture.h"
#include "ui/widgets/UIPanel.h"
#include "lib/events/Events.h"
