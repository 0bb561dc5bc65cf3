#include "model/store/store_hooks.h"

namespace {
StoreHooks g_hooks;
}

StoreHooks SetStoreHooks(const StoreHooks& hooks)
{
    StoreHooks previous = g_hooks;
    g_hooks = hooks;
    return previous;
}

const StoreHooks& CurrentStoreHooks() { return g_hooks; }
