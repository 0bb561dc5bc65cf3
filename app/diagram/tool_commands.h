#pragma once
// The tool buttons' commands (904 to 914): each selects an editing or display mode of the network
// diagram and marks its button as the pressed one.

void ToolButtonCommand(int id);

// The diagram's command for a tool button, or 0 when the button sets a mouse mode instead (906 to
// 908) or has no command (909, 914).
int DiagramCommandOfTool(int id);
// The diagram's mouse mode of a display button (906: 4 outlet pressures, 907: 3 gas rates, 908: 5
// % sources), or 0.
int DiagramMouseModeOfTool(int id);
