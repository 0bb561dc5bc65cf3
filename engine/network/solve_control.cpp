#include "engine/network/solve_control.h"

#include "model/store/setting_values.h"

SolveControl g_SolveControl;

int SolveControl::MaximumIterations() const { return g_MaximumIterations; }
int SolveControl::WarnIterations() const { return g_WarnIterations; }
int SolveControl::StopIterations() const { return g_StopIterations; }
double SolveControl::PercentChangeAllowed() const { return g_PercentChangeAllowed; }
double SolveControl::PressureSolveTolerance() const { return g_PressureSolveTolerance; }

void SolveControl::StartStep()
{
    iteration = 0;
    restartTotal = 0;
}
