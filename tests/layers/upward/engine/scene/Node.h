// Rooms written together as a knot on one floor see each other: nothing to refuse here.
#pragma once

#include "engine/reflect/Fields.h"
#include "engine/routines/Routine.h"
