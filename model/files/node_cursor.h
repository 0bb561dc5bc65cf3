#pragma once
// The node a project-file read stands on: the node section and the equipment records read into
// the node that the read's cursors (g_CurrentLevel, g_CurrentNode) select.
#include "model/store/data_store.h"
#include "model/store/model_state.h"

inline NodeBlock& CurrentNodeBlock() { return *g_NodeBlocks[g_CurrentLevel]; }

inline const char* CurrentNodeName() { return CurrentNodeBlock().name[g_CurrentNode]; }
