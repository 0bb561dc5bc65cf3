#pragma once
// The frame's Open command, headless: what follows choosing a project file. Re-Load is this
// command on the project's own file.

// The Open command after g_ProjectPath is set: resets the model, reads the file (offering Retry),
// shows the windows and solves. 1 when a project was loaded; -1 when the file was refused at a
// first look (ProjectFileRefusal), said so, and left the project in memory as it was; 0 when
// the read failed after the model was reset.
int OpenProjectCommand(int showState);

// The solves that follow reading or making a project at time 0: the initial solve, then the
// re-solve that settles it and writes the time-0 rows of the run logs. Every way a project comes
// into memory (Open, Re-Load, New) runs these, so each shows the same state at time 0.
void RunOpeningSolves();
