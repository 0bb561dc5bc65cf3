#pragma once
// The frame's Open command, headless: what follows choosing a project file.

// The Open command after g_ProjectPath is set: resets the model, reads the file (offering Retry),
// shows the windows and solves. 1 when a project was loaded, 0 otherwise.
int OpenProjectCommand(int showState);
