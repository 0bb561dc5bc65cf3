#pragma once
// The equipment defaults that new compressor, pipeline and jumper records copy. A new run restores
// them (RestoreEquipmentDefaults); the equipment dialogs may change them while the program runs.
#include "model/store/node_type_data.h"

extern CompressorData g_CompressorDefaults;  // words 2..15 are used
extern PipelineData g_PipelineDefaults;      // words 2..16 are used

// Also forgets which lines were warned about their depth change.
void RestoreEquipmentDefaults();

// The lines (level, node) whose equipment dialog has warned that their equation ignores the depth
// change, and the warning was taken: a line is told once while the project is open, not at every
// OK that leaves the combination as it was.
bool DepthWarningShown(int level, int node);
void NoteDepthWarningShown(int level, int node);

// Fill the record of the current node (g_CurrentLevel, g_CurrentNode) from the defaults; nothing
// when the node has no record of that kind.
void DefaultCompressorData();  // words 2..15, and clears the recycle flag (word 16)
void DefaultPipelineData();    // words 2..16
void DefaultJumperData();      // state words cleared, rate step 1.0, direction words -1, pipe values

// The same for a given record.
void ApplyCompressorDefaults(CompressorData& record);
void ApplyPipelineDefaults(PipelineData& record);
void ApplyJumperDefaults(JumperData& record);
