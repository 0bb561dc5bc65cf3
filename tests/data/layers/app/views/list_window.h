#pragma once
// A list window using the toolbar below it.
#include "app/toolbar/toolbar_strip.h"
