#pragma once
// The line-loop solver: how the gas entering a line loop divides over its parallel lines. The
// flow fractions of all lines but the last, the common inlet pressure Pi and one of the two loop
// rates (outflow Qo, or inflow Qi in a cut-back) are the unknowns of an Analysis::CEqSystem; the
// equations ask every line to start at Pi and the gas collected at reconvergence to equal Qo.
// The solver reaches the network only through ILineLoopPlant, so the same mathematics serves
// the network's line-loop system and any stand-in loop.
#include <vector>

class MemberFlows;

#include "analysis/eq_system.h"

// What the solver moves and reads in the loop it balances.
class ILineLoopPlant {
public:
    virtual int LineCount() = 0;
    virtual double GetLineFraction(int line) = 0;
    virtual void SetLineFraction(int line, double fraction) = 0;
    // Pressure at the start of the line (its first node), psia.
    virtual double GetLineInletPressure(int line) = 0;
    // Pressure at the reconvergence end of every line, psia.
    virtual void SetCollectorPressure(double pressure) = 0;
    // Feeds `inflow` (MMscf/d) into the loop at the current fractions and brings the loop's flows,
    // then its pressures from the reconvergence end upward, up to date.
    virtual void EvaluateLoop(double inflow) = 0;
    // Gas gathered at the reconvergence end, MMscf/d.
    virtual double GetCollectedRate() = 0;

protected:
    ~ILineLoopPlant() = default;
};

// One line but the last: its flow fraction is an unknown, and its inlet pressure minus Pi an
// equation.
class CLineLoopPath : public Analysis::IEqUnknown, public Analysis::IEqFunction {
public:
    CLineLoopPath(ILineLoopPlant& plant, int line, const double* pi) : m_plant(plant), m_line(line), m_pi(pi) {}
    virtual ~CLineLoopPath() = default;

    double GetValue() override { return m_plant.GetLineFraction(m_line); }
    void SetValue(double value) override { m_plant.SetLineFraction(m_line, value); }
    double Evaluate() override { return m_plant.GetLineInletPressure(m_line) - *m_pi; }
    bool DependsOn(Analysis::IEqUnknown*) override { return true; }
    int Line() const { return m_line; }

private:
    ILineLoopPlant& m_plant;
    int m_line;
    const double* m_pi;
};

class CLineLoopSolver : public Analysis::IEqKick, public Analysis::IEqTest {
public:
    explicit CLineLoopSolver(ILineLoopPlant& plant);
    virtual ~CLineLoopSolver() = default;
    CLineLoopSolver(const CLineLoopSolver&) = delete;
    CLineLoopSolver& operator=(const CLineLoopSolver&) = delete;

    // The loop's name for the status message of a failed balance.
    void SetName(const char* name);

    // After the loop is wired: one path per line but the last; the last line takes what the
    // paths leave. The lines' current fractions become the fallback split.
    void SetUp();

    // Outflow unknown: Qi := Qo := q, the collector at `pressure`; unknowns Qo, Pi and the
    // paths' fractions; equations Pn, SumQ and the paths' pressures.
    void BuildOutlet(Analysis::CEqSystem& system, double q, double pressure);
    // The same with the inflow Qi unknown and the outflow held at q.
    void BuildInlet(Analysis::CEqSystem& system, double q, double pressure);

    void Kick() override;
    bool Test() override;

    // Every solve below that the equation solver ends short of the balance is finished by one
    // Newton step of this solver's own, kept only when it balances the loop.
    //
    // Flow mode: the inflow q is given. When a solve fails the collector pressure is halved and
    // the solve tried again, ten times at most; a split such a retry balances against a lower
    // reconvergence pressure is only where the solve at the network's pressure starts again.
    // True when the lines balance at `pressure`. Otherwise the loop is put back on the last
    // balanced split at q and `pressure`; when that split does not start the lines at one
    // pressure either, the loop's inlet pressure is the lowest its lines give, a status message
    // says so (once at each step time, see SetStepTime), and false.
    bool SolveForOutflow(double q, double pressure);
    // The time of the step being solved (days): a loop that fails again at another time says so
    // again.
    void SetStepTime(double days) { m_stepTime = days; }
    // Pressure mode: one solve at the current inflow; a failure puts the last balanced split
    // back. True when the loop ends balanced.
    bool SolveAtInflow(double pressure);
    // Cut-back mode: the outflow held at `target`, the inflow solved for. True on success (Qi is
    // then the inflow that delivers `target`); on failure the last balanced split is put back
    // at the inflow on entry.
    bool SolveForInflow(double target, double pressure);

    // The last balanced split back to the one a loop just built starts from (1/n on every line),
    // so a failed balance falls back to a split of this solve alone (see ForgetLineLoopBalances).
    void ForgetBalancedSplit();

    double Qi() const { return m_Qi; }
    double Qo() const { return m_Qo; }
    double Pi() const { return m_Pi; }
    int PathCount() const { return static_cast<int>(m_paths.size()); }
    bool Converged() const { return m_converged; }
    // The loop's rates, inlet pressure and last balanced split, out and back.
    void SaveFlows(MemberFlows& flows) const;
    void LoadFlows(MemberFlows& flows);

private:
    // Adapters that let the solver's own fields stand as unknowns and equations.
    class CUnknown : public Analysis::IEqUnknown {
    public:
        explicit CUnknown(double& value) : m_value(value) {}
        double GetValue() override { return m_value; }
        void SetValue(double value) override { m_value = value; }

    private:
        double& m_value;
    };
    class CPressureOfLastLine : public Analysis::IEqFunction {
    public:
        explicit CPressureOfLastLine(CLineLoopSolver& solver) : m_solver(solver) {}
        double Evaluate() override;
        bool DependsOn(Analysis::IEqUnknown*) override { return true; }

    private:
        CLineLoopSolver& m_solver;
    };
    class CSumOfFlows : public Analysis::IEqFunction {
    public:
        explicit CSumOfFlows(CLineLoopSolver& solver) : m_solver(solver) {}
        double Evaluate() override;
        bool DependsOn(Analysis::IEqUnknown*) override { return true; }

    private:
        CLineLoopSolver& m_solver;
    };

    void Build(Analysis::CEqSystem& system, double q, double pressure, bool inflowUnknown);
    double RemainingFraction();
    bool Solve(Analysis::CEqSystem& system);
    void KeepBalancedSplit();
    bool BalancedAsItStands();
    bool Balance(Analysis::CEqSystem& system);
    bool StepOntoTheBalance();
    void ReportFailure();
    bool Fallback(double inflow, double pressure);
    void StartFromTheSamePoint();

    ILineLoopPlant& m_plant;
    std::vector<CLineLoopPath> m_paths;
    int m_lastLine = -1;
    double m_Qo = 10.0;
    static constexpr double kStartingPi = 250.0;  // psi, where every flow solve starts
    double m_Pi = kStartingPi;
    double m_Qi = 10.0;
    CUnknown m_unknownQi{m_Qi};
    CUnknown m_unknownQo{m_Qo};
    CUnknown m_unknownPi{m_Pi};
    CPressureOfLastLine m_functionPn{*this};
    CSumOfFlows m_functionSumQ{*this};
    // What the last Build registered, in the order it registered them.
    std::vector<Analysis::IEqUnknown*> m_unknowns;
    std::vector<Analysis::IEqFunction*> m_equations;
    std::vector<double> m_balanced;  // the fractions of the last successful solve
    bool m_converged = true;
    bool m_failureReported = false;
    double m_stepTime = 0.0;
    double m_reportedAt = 0.0;  // the step time of the last failure report
    char m_name[32] = "";
};
