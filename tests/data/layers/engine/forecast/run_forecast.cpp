// The step driver, which may include the run logs below it and any folder of the model.
#include "engine/logs/run_logs.h"
#include "model/store/data_store.h"
