// The run logs reaching up into the step driver.
#include "engine/forecast/step_back.h"
