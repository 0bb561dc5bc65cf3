#pragma once
// The engine, which may include the model.
#include "model/store.h"
void Solve();
