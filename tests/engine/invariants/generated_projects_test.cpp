// A fixed set of generated projects, forecast month by month with the invariants checked after the
// opening solve and every step; failures of the known faults (known_faults.h) are forgiven, every
// other failure fails the test with its seed, date, place and numbers. The long run over thousands
// of seeds is tools/check_projects.
#include "engine/invariants/check_session.h"
#include "tests/engine/invariants/known_faults.h"
#include "tests/platform/temp_folder.h"
#include "tools/project_generator/project_generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

constexpr int kMonths = 24;
constexpr std::uint64_t kFirstSeed = 1;
constexpr std::uint64_t kSeeds = 16;

class GeneratedProjectTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(GeneratedProjectTest, KeepsEveryInvariantButTheKnownFaults)
{
    const std::uint64_t seed = GetParam();
    TempFolder folder;
    const std::string path = folder.path() + "project.pro";
    ASSERT_TRUE(
        ProjectGenerator::WriteProject(ProjectGenerator::MakeProject(seed, ProjectGenerator::Size::Small), path));
    CheckSession session(folder.path());
    std::map<std::string, int> forgiven;
    for (const InvariantFailure& failure : session.ForecastAndCheck(path, kMonths)) {
        if (KnownFaultOf(failure.invariant) != nullptr)
            forgiven[failure.invariant] += 1;
        else
            ADD_FAILURE() << "seed " << seed << ": " << failure.Text();
    }
    for (const auto& [invariant, count] : forgiven)
        std::printf("seed %llu: %d failures of \"%s\" forgiven as a known fault\n",
                    static_cast<unsigned long long>(seed), count, invariant.c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedProjectTest, ::testing::Range(kFirstSeed, kFirstSeed + kSeeds));

// Seeds the long run found faults on, kept once mended: 606, a jumper between two gathering
// nodes whose search climbed past its limit and fell back to nothing every restart, so that no
// step settled and each was booked unsolved; 55, a jumper from a pipeline with shrinkage that
// swings between 10 and 39 MMscf/d until the solve runs out of passes, whose last pass took the
// pipeline's oil at the share of the refresh before (the pipeline sent on 129.7 bbl/d with its
// 11.78 MMscf/d where its 11.16 bbl/MMscf gives 131.5); 237, a chain of jumpers (a plant's gas
// brought to a pipeline that sends all of it on by its own jumper), whose last destination gets
// 311.2 bbl/d of oil with 40.0 MMscf/d: the pipeline's own 233.7 and the 77.5 brought to it;
// 535, a platform whose fuel (0.063 MMscf/d) burns all of its 0.0103 MMscf/d, and sent on the
// 0.00089 MMscf/d of CO2 that gas carried with no gas at all; 228, a well-test well on four
// zones held to 9.9 MMscf/d, whose zones were given the rate at the first zone's pressure for it,
// where two zones took gas in and the four summed to 2.9 Mscf/d: scaled by that sum the shares grew
// 3,383-fold, and a reservoir booked 14,383 MMscf/d, reached its recoverable gas and fell to 0 psia;
// 1004, a commingled well whose first zone took gas in from its others, which counted as an
// injection and freed that reservoir from its recoverable volume: its other wells drew it to 0 psia
// and 172 % recovered; 1543, a priority split cut back through its primary outlet after the node
// on its second outlet had summed it, which then sent on 1384.3 bbl/d of oil where its sources
// brought 1378.1; 3060, a jumper from a line-loop node, whose gas left the loop with its CO2 and
// reached the other end with none (the field lost 0.039 of its 0.732 MMscf/d of CO2); 416, a
// shrinking split that sends its own gas and a jumper's on by a jumper: its shrinkage takes the
// water of its own wells, richer than the mix, which the check took for a fault (21.1329 bbl/d
// sent where it allowed 21.1353 at least).
// 1517, 1536, 9211 and 2327, openings refused (overconstrained, or jumpers that did not settle)
// after which the blocks stood as read but the nodes still reported the refused passes' gas to the
// nodes they feed: 10.461 MMscf/d (1517, after drilling), 27.43 (1536), a split's second outlet
// at -8.643 (9211) and -6.957 (2327), with oil and water balances off; the steps after, refused in
// turn, kept them (1517, 9211 and 2327 now open and step: the generator leaves their limits room for
// the gas no cut can take, and the solve lowers 1517's jumper to what the node below takes; a
// refused opening stays pinned by the overconstrained step test); 6088, a first step whose
// re-solve after drilling was refused, which booked the step with the drilled wells and nothing
// flowing.
// 2723, a jumper that takes all but 0.0036 of a pipeline's 32.35 MMscf/d: that sliver's water,
// the float left of the pipeline's after the jumper's take, is known to a part in a thousand,
// which the check took for a fault (1.19054 bbl/d brought where it expected 1.19106).
// 5295, a jumper that sends up to 104 of its pipeline's 125 MMscf/d back to the compressor feeding
// it: the step ran out of passes with the pipeline's oil and CO2 taken at the shares of the refresh
// before, each refresh closing about a sixth of their distance to the stream's (157.9 bbl/d sent
// on where its stream gave 153.7).
INSTANTIATE_TEST_SUITE_P(MendedSeeds, GeneratedProjectTest,
                         ::testing::Values(606, 55, 237, 535, 228, 1004, 1543, 3060, 416, 1517, 1536, 9211, 2327, 6088,
                                           2723, 5295));

// Seeds the long run found faults on later in their forecasts, kept once mended, each forecast to
// the month its fault showed in. Medium 161, a jumper that takes all but 0.0019 of pipeline L01N003's 39.23 MMscf/d to
// the gathering node below it: that sliver held 0.0056 bbl/d of water, 3.0 bbl/MMscf where the
// pipeline's stream held 0.989 (the share the jumper took lagged the stream's by a part in ten
// thousand), and the check carried the sliver's make-up onto the jumper's rate: it asked node
// L02N003 for 117.6 bbl/d of water where the node received and sent on 39.6. 221 and 295, steps
// whose jumpers' sources swung between two states pass by pass as their wells followed the
// pressures (295's L04N002 between 36.49 and 35.98 MMscf/d), through every pass that held the
// jumpers: each pass's jumper took the water of the other state's share (0.7845 bbl/MMscf where
// the stream held 0.7969), and the node it fed sent on less than it received.
// Small 3803, a delivery whose own sources send 0.0015 MMscf/d with 81.4 bbl/d of oil and to which
// a jumper brings 9.8 MMscf/d: the gas it passed, read back from its outlet with the jumper's gas
// taken out, was the trickle to the rounding of 9.8, and as the share of the oil kept it made
// 0.014 bbl/d from nothing. Small 2307, a jumper whose source received 0.00065 MMscf/d with
// 0.0055 bbl/d of oil: the check read so small a stream's make-up as noise and held the compressor
// it feeds to its own wells' oil (5.6621 bbl/d allowed where it sent on 5.6676). Small 2378, two
// jumpers filling pipeline L02N002 to its maximum, one from a source 50 psi above it and one from
// a source a psi below: the second gave up its gas a little at a time, the first took the room a
// search later, and the pipeline stood empty of it in between, so that the second's search turned
// back at each move; its ninth month and every one after were refused as "the jumpers did not
// settle". Each of these seeds runs every step it is asked for.
struct MendedSeed {
    ProjectGenerator::Size size;
    std::uint64_t seed;
    int months;
};

class MendedSeedTest : public ::testing::TestWithParam<MendedSeed> {};

TEST_P(MendedSeedTest, KeepsEveryInvariant)
{
    const MendedSeed param = GetParam();
    TempFolder folder;
    const std::string path = folder.path() + "project.pro";
    ASSERT_TRUE(ProjectGenerator::WriteProject(ProjectGenerator::MakeProject(param.seed, param.size), path));
    CheckSession session(folder.path());
    for (const InvariantFailure& failure : session.ForecastAndCheck(path, param.months))
        ADD_FAILURE() << "seed " << param.seed << ": " << failure.Text();
    EXPECT_EQ(session.StepsNotRun(), 0) << "seed " << param.seed;
}

constexpr ProjectGenerator::Size kSmall = ProjectGenerator::Size::Small;
constexpr ProjectGenerator::Size kMedium = ProjectGenerator::Size::Medium;

INSTANTIATE_TEST_SUITE_P(Seeds, MendedSeedTest,
                         ::testing::Values(MendedSeed{kMedium, 161, 4}, MendedSeed{kMedium, 221, 7},
                                           MendedSeed{kMedium, 295, 6}, MendedSeed{kSmall, 3803, 50},
                                           MendedSeed{kSmall, 2307, 44}, MendedSeed{kSmall, 2378, 10}),
                         [](const auto& info) {
                             const char* size = info.param.size == kSmall ? "small_" : "medium_";
                             return size + std::to_string(info.param.seed);
                         });

}  // namespace
