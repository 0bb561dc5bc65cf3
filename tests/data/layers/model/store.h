#pragma once
// The model reaching up into the engine.
#include "engine/solve.h"
