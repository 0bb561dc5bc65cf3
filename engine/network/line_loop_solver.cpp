#include "engine/network/line_loop_solver.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/network/member_flows.h"
#include "engine/network/newton_step.h"
#include "model/util/status_messages.h"

namespace {

// Attempts of the flow mode: the first solve and ten more, each at half the previous collector
// pressure.
constexpr int kFlowRetries = 10;
// The equation solver's own residual tolerance: lines that start within this (psi) of Pi start at
// one pressure, and an outflow within this (MMscf/d) of the gas collected matches it.
constexpr double kBalanceTolerance = 0.01;

}  // namespace

double CLineLoopSolver::CPressureOfLastLine::Evaluate()
{
    return m_solver.m_plant.GetLineInletPressure(m_solver.m_lastLine) - m_solver.m_Pi;
}

double CLineLoopSolver::CSumOfFlows::Evaluate() { return m_solver.m_Qo - m_solver.m_plant.GetCollectedRate(); }

CLineLoopSolver::CLineLoopSolver(ILineLoopPlant& plant) : m_plant(plant) {}

void CLineLoopSolver::SetName(const char* name) { std::snprintf(m_name, sizeof m_name, "%s", name); }

void CLineLoopSolver::SetUp()
{
    m_paths.clear();
    const int n = m_plant.LineCount();
    m_lastLine = n - 1;
    m_paths.reserve(n > 0 ? n - 1 : 0);
    for (int line = 0; line + 1 < n; ++line)
        m_paths.emplace_back(m_plant, line, &m_Pi);
    m_balanced.assign(n, 0.0);
    for (int line = 0; line < n; ++line)
        m_balanced[line] = m_plant.GetLineFraction(line);
    m_converged = true;
    m_failureReported = false;
}

void CLineLoopSolver::Build(Analysis::CEqSystem& system, double q, double pressure, bool inflowUnknown)
{
    m_Qi = q;
    m_Qo = q;
    m_plant.SetCollectorPressure(pressure);
    m_unknowns = {inflowUnknown ? &m_unknownQi : &m_unknownQo, &m_unknownPi};
    m_equations = {&m_functionPn, &m_functionSumQ};
    for (CLineLoopPath& path : m_paths) {
        m_equations.push_back(&path);
        m_unknowns.push_back(&path);
    }
    for (Analysis::IEqUnknown* unknown : m_unknowns)
        system.AddUnknown(unknown);
    for (Analysis::IEqFunction* equation : m_equations)
        system.AddEquation(equation);
    system.SetKick(this);
    system.SetTest(this);
}

void CLineLoopSolver::BuildOutlet(Analysis::CEqSystem& system, double q, double pressure)
{
    Build(system, q, pressure, false);
}

void CLineLoopSolver::BuildInlet(Analysis::CEqSystem& system, double q, double pressure)
{
    Build(system, q, pressure, true);
}

double CLineLoopSolver::RemainingFraction()
{
    double remaining = 1.0;
    for (const CLineLoopPath& path : m_paths)
        remaining -= m_plant.GetLineFraction(path.Line());
    return remaining;
}

void CLineLoopSolver::Kick()
{
    if (m_lastLine < 0)
        return;
    m_plant.SetLineFraction(m_lastLine, RemainingFraction());
    m_plant.EvaluateLoop(m_Qi);
}

bool CLineLoopSolver::Test()
{
    for (CLineLoopPath& path : m_paths)
        if (path.GetValue() <= 0.0)
            return false;
    return RemainingFraction() > 0.0;
}

bool CLineLoopSolver::Balance(Analysis::CEqSystem& system)
{
    return m_lastLine >= 0 && (system.SimpleSolve() || StepOntoTheBalance());
}

bool CLineLoopSolver::Solve(Analysis::CEqSystem& system)
{
    if (m_lastLine < 0)
        return false;
    const bool solved = Balance(system);
    if (solved)
        KeepBalancedSplit();
    m_converged = solved;
    return solved;
}

void CLineLoopSolver::ForgetBalancedSplit()
{
    const int lines = m_lastLine + 1;
    for (int line = 0; line < lines; ++line)
        m_balanced[line] = 1.0 / lines;
}

void CLineLoopSolver::KeepBalancedSplit()
{
    for (int line = 0; line <= m_lastLine; ++line)
        m_balanced[line] = m_plant.GetLineFraction(line);
    m_failureReported = false;
}

// The equation solver takes a point as solved without an iteration only well inside the
// tolerance at which it ends its iterations, so a split the flow solve left balanced would be
// moved again (within that tolerance) by a solve at the very inflow and pressure it balanced:
// the lines would then send on other gas than the collector's node summed from them. A split
// whose lines start at Pi and whose flows add up within the solver's own tolerance is kept as it
// stands; the outflow is the gas the lines collect there.
bool CLineLoopSolver::BalancedAsItStands()
{
    if (m_lastLine < 0 || !Test())
        return false;
    Kick();
    m_Qo = m_plant.GetCollectedRate();
    for (Analysis::IEqFunction* equation : m_equations)
        if (!(std::fabs(equation->Evaluate()) < kBalanceTolerance))
            return false;
    KeepBalancedSplit();
    m_converged = true;
    return true;
}

// The equation solver declines a step shorter than 1e-4 of every unknown (of 1 for a share), yet
// calls the lines balanced only when they start within 0.01 psi of Pi. Where a line's inlet
// pressure moves 300 psi per unit of share, 1e-4 of a share is 0.03 psi: near the balance the step
// left can be too short to take while the lines are still too far apart to pass, and the solver
// stops short of a balance it has all but reached. One plain Newton step from where it stopped
// takes what it declined. The point reached is kept only when the lines start at Pi and the flows
// add up within the solver's own tolerance, every share positive; otherwise the loop goes back to
// where the solver stopped.
bool CLineLoopSolver::StepOntoTheBalance()
{
    std::vector<double> step;
    if (!NewtonStep(m_unknowns, m_equations, *this, step))
        return false;
    const std::size_t n = m_unknowns.size();
    std::vector<double> from(n);
    for (std::size_t j = 0; j < n; ++j)
        from[j] = m_unknowns[j]->GetValue();
    for (std::size_t j = 0; j < n; ++j)
        m_unknowns[j]->SetValue(from[j] + step[j]);
    bool balanced = Test();
    if (balanced) {
        Kick();
        for (Analysis::IEqFunction* equation : m_equations)
            if (!(std::fabs(equation->Evaluate()) < kBalanceTolerance))
                balanced = false;
    }
    if (!balanced) {
        for (std::size_t j = 0; j < n; ++j)
            m_unknowns[j]->SetValue(from[j]);
        Kick();
    }
    return balanced;
}

// A failed solve may stop on a trial point: the lines go back to the split of the last balance
// (1/n before any), at the given inflow and reconvergence pressure, so no line carries a
// negative or meaningless share. True when that split is itself balanced: lines whose pressures
// do not depend on their flows leave Newton's method a singular system, yet every split starts
// them at one pressure.
bool CLineLoopSolver::Fallback(double inflow, double pressure)
{
    for (int line = 0; line < m_lastLine; ++line)
        m_plant.SetLineFraction(line, m_balanced[line]);
    m_Qi = inflow;
    m_plant.SetCollectorPressure(pressure);
    Kick();
    m_Qo = m_plant.GetCollectedRate();
    m_Pi = m_plant.GetLineInletPressure(m_lastLine);
    double lowest = m_Pi;
    bool balanced = true;
    for (int line = 0; line < m_lastLine; ++line) {
        const double inlet = m_plant.GetLineInletPressure(line);
        if (!(std::fabs(inlet - m_Pi) < kBalanceTolerance))
            balanced = false;
        if (inlet < lowest)
            lowest = inlet;
    }
    // The gas cannot stand at several pressures where the lines part: the line that lets it
    // through most easily holds the loop's inlet down (a line without units, which drops nothing,
    // holds it at the reconvergence pressure).
    if (!balanced)
        m_Pi = lowest;
    // The evaluation above showed the line-loop node at the Pi the failed solve stopped on, a trial
    // point: the upstream sources and a jumper at the node would read that pressure where the
    // system stands at this one (medium seed 92's L03N006 at 560.7 psia, its lines at 357.7).
    // The lines' pressures do not hang on Pi, so a second evaluation moves the node alone.
    Kick();
    if (!balanced)
        return false;
    m_converged = true;
    m_failureReported = false;
    return true;
}

void CLineLoopSolver::ReportFailure()
{
    if (m_failureReported && m_reportedAt == m_stepTime)
        return;
    m_failureReported = true;
    m_reportedAt = m_stepTime;
    AddStatusMessage(std::string(m_name)
                     + ": the lines of the loop could not be balanced; the last balanced split is kept");
}

// The solve stops within its tolerance of the balance, not on it, so where it starts shows in the
// split it returns. Every flow solve therefore starts where a loop just built starts (the lines
// sharing the inflow equally, the inlet pressure at its first guess), never from the split of the
// solve before: the split then depends only on the loop's inflow and pressures, not on what was
// solved earlier in the run (a step undone and run again, a network built afresh, a project saved
// and read again).
void CLineLoopSolver::StartFromTheSamePoint()
{
    const int lines = m_lastLine + 1;
    for (int line = 0; line < lines; ++line)
        m_plant.SetLineFraction(line, 1.0 / lines);
    m_Pi = kStartingPi;
}

bool CLineLoopSolver::SolveForOutflow(double q, double pressure)
{
    StartFromTheSamePoint();
    Analysis::CEqSystem system;
    BuildOutlet(system, q, pressure);
    if (Solve(system))
        return true;
    if (m_lastLine < 0)
        return false;
    // A split balanced against a lower reconvergence pressure is not this loop's balance (a line
    // that drops nothing balances there at a pressure near 0): it is only a new start for the
    // solve at the network's pressure.
    double p = pressure;
    for (int retry = 0; retry < kFlowRetries; ++retry) {
        p *= 0.5;
        system.Reset();
        BuildOutlet(system, q, p);
        if (Balance(system)) {
            m_Pi = kStartingPi;
            system.Reset();
            BuildOutlet(system, q, pressure);
            if (Solve(system))
                return true;
            break;
        }
    }
    if (Fallback(q, pressure))
        return true;
    ReportFailure();
    return false;
}

bool CLineLoopSolver::SolveAtInflow(double pressure)
{
    const double q = m_Qi;
    Analysis::CEqSystem system;
    BuildOutlet(system, q, pressure);
    if (BalancedAsItStands())
        return true;
    // A split that no longer balances is solved afresh from the flow solve's own start, so the
    // split found depends on the inflow and pressures alone, not on the solve before.
    StartFromTheSamePoint();
    if (Solve(system))
        return true;
    return m_lastLine >= 0 && Fallback(q, pressure);
}

bool CLineLoopSolver::SolveForInflow(double target, double pressure)
{
    const double q0 = m_Qi;
    Analysis::CEqSystem system;
    BuildInlet(system, target, pressure);
    if (Solve(system))
        return true;
    // Balanced or not, the fallback keeps the inflow on entry: no inflow was found for the target.
    if (m_lastLine >= 0)
        Fallback(q0, pressure);
    return false;
}

void CLineLoopSolver::SaveFlows(MemberFlows& flows) const
{
    flows.Put(m_Qo);
    flows.Put(m_Pi);
    flows.Put(m_Qi);
    flows.PutRates(m_balanced);
    flows.Put(m_converged);
}

void CLineLoopSolver::LoadFlows(MemberFlows& flows)
{
    flows.Get(m_Qo);
    flows.Get(m_Pi);
    flows.Get(m_Qi);
    flows.GetRates(m_balanced);
    flows.Get(m_converged);
}
