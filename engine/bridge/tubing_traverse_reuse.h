#pragma once
// Tubing traverses already run in this step, by their exact inputs. A well's rate search asks the
// library for the same traverse many times in a step (the wells of a pass meet again at the same
// wellhead pressures and rates); each traverse depends only on what the bridge puts into its
// record, so a repeat takes the answer of the first run. Inputs are compared bit for bit: any
// change of a single input is a new traverse.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Everything a tubing traverse is given beyond the fixed defaults.
struct TubingTraverseInputs {
    double pressure = 0.0;  // psia at the known end
    double gas = 0.0;       // Mscf/d
    double liquid = 0.0;    // bbl/MMscf
    double waterCut = 0.0;  // percent
    double gasGravity = 0.0;
    double co2Fraction = 0.0;
    double measuredDepth = 0.0;     // ft
    double verticalDepth = 0.0;     // ft
    double id = 0.0;                // inches
    double rough = 0.0;             // inches
    double knownTemperature = 0.0;  // deg F
    double otherTemperature = 0.0;  // deg F
    std::int32_t correlation = 0;
};

class TubingTraverseReuse {
public:
    // A forecast step starts: traverses are remembered and reused until Stop. Outside a step
    // (a dialog's calculation, say) every traverse runs.
    void Start();
    void Stop();
    // The answer of an earlier traverse of this step with exactly these inputs, and whether it
    // wrote to the library's error report.
    struct Kept {
        double answer;
        bool reported;
    };
    std::optional<Kept> Find(const TubingTraverseInputs& inputs) const;
    void Remember(const TubingTraverseInputs& inputs, double answer, bool reported);
    // Drops every traverse.
    void Forget();
    std::size_t Size() const { return m_answers.size(); }
    // Since the process started: traverses answered from the table, and traverses run (each is
    // handed to Remember, in a step or not).
    std::uint64_t Reused() const { return m_reused; }
    std::uint64_t Run() const { return m_run; }

    // Traverses that wrote to the error report, each counted once however often it is taken, run
    // or found here alike (in a step or not), until TakeReported: the count is the same whether
    // kept answers are used or every traverse runs.
    void NoteReported(const TubingTraverseInputs& inputs);
    std::size_t TakeReported();
    // The traverses noted since NotedCount gave `mark`, in the order noted (repeats included): a
    // well solve kept for later passes keeps these, to note them again when it is taken.
    std::size_t NotedCount() const { return m_noted.size(); }
    std::vector<TubingTraverseInputs> NotedSince(std::size_t mark) const;

private:
    // The inputs as the exact bits of their numbers, so that equal keys are equal inputs.
    struct Key {
        std::uint64_t bits[12];
        std::int32_t correlation;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    static Key KeyOf(const TubingTraverseInputs& inputs);

    std::unordered_map<Key, Kept, KeyHash> m_answers;
    std::unordered_set<Key, KeyHash> m_reported;
    std::vector<TubingTraverseInputs> m_noted;
    bool m_active = false;
    mutable std::uint64_t m_reused = 0;
    std::uint64_t m_run = 0;
};

// The traverses of the running step (the engine runs one forecast at a time, on one thread).
TubingTraverseReuse& TubingTraversesOfStep();
