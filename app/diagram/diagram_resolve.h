#pragma once
// The re-solve that follows an edit made on the diagram. It runs the engine, so it stays with the
// program; the edits themselves are the core's (model/edit/diagram_edits.h).

// The present time is solved again (a step of length 0), every view is repainted and the live rate
// chart redrawn.
void ResolveAfterDiagramEdit();
