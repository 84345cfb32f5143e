// An engine file on the bottom floor reaching up to a room on a higher floor of its layer.
#pragma once

#include "engine/physics/Body.h"
