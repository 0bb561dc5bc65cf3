#pragma once
// The forecast as the windows run it. Everything that solves (the toolbar's steps, a grid commit,
// Open, a history replay, the dialogs' Apply) goes through RunForecastFromUi: a solve asked for while
// one runs is refused, user input is held off meanwhile, and the iteration count of the solve is
// posted to the Status window once, when it is worth noting. The program installs it as the store's
// forecast hook, so the core's Open and history replay reach it too.

void RunForecastFromUi();
bool ForecastRunning();

// Makes RunForecastFromUi the forecast hook of the store (after InstallForecastHooks).
void InstallForecastRunner();

// The solve RunForecastFromUi runs: the engine's RunForecast unless a test puts a stand-in in its
// place (nullptr puts the engine back). Returns the one before.
using ForecastSolver = void (*)();
ForecastSolver SetForecastSolver(ForecastSolver solver);
