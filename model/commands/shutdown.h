#pragma once
// The program's exit work, the last command it carries out.

// Writes the capital-cost log, closes the run logs and deletes the scratch files in g_WorkDir,
// saves the settings, has the GUI drop its drawing objects, releases the store, and has the GUI
// destroy its windows and quit.
void ShutdownDataStore();
