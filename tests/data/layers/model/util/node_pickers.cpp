// The model's lowest folder reaching up into the store.
#include "model/store/data_store.h"
