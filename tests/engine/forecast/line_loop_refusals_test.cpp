// A line loop whose lines other gas joins before they meet cannot be built, and no step can run on
// it. The reader refuses a second outlet that would send gas into the lines, with the other
// refused links; a loop that a well or a node joins is named, with its lines and the joining flow,
// in the error, and each step that cannot run says so in the Status window.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/files/project_texts.h"

#include "model/edit/line_loop_entry.h"
#include "model/util/status_messages.h"

#include <string>

namespace {

// LL sends W1's gas into two pipelines, A and B, that meet at SALES. SPL takes W2's gas to SALES
// and diverts part of it through its second outlet, given by `splitTo` (level 2, node index); W3
// flows to `thirdWellTo`.
std::string LoopProject(const std::string& splitTo, const std::string& thirdWellTo)
{
    std::string text = "SOURCE Korvane 9/14/2023\r\nDATESTART 01/01/2025\r\n";
    for (const auto& [well, node] :
         {std::pair<std::string, std::string>{"W1", "LL"}, {"W2", "SPL"}, {"W3", thirdWellTo}}) {
        text += "WELLNAME " + well + "\r\nASGNRES R1\r\nLINKTO " + node
            + "\r\nRTEMAXWELL 5.0\r\nPSEP 500.0\r\nDELIVERTAB\r\nPRSWELLDLV RTEG\r\n 3500.0 7.0\r\n 2500.0 5.0\r\n"
              " 1500.0 2.5\r\n 600.0 0.0\r\nUSEDELIVDATA\r\n";
    }
    text += CrLf(kReservoirR1);
    text += "GRPLEVEL1\r\n"
            "GRPNAME LL\r\nRTEMAXGRP 80\r\nLINKTO A\r\nLINELOOP\r\nBRANCHTO A\r\nBRANCHTO B\r\nINITPRSOUT 500\r\n"
            "GRPNAME SPL\r\nRTEMAXGRP 80\r\nLINKTO SALES\r\nSPLIT "
        + splitTo + "\r\nSPLITTAB\r\nTIME DIVERTEDVOLUME\r\n 0.0 1.0\r\n 24.0 1.0\r\nINITPRSOUT 500\r\n";
    const char* const pipe = "PIPELINE\r\nPIPEDATA  3   6.065    52800      150 0.00060     80 0.650   500.0    50.0   "
                             "900.0    0.000    5.000   80.000    1.0    0\r\nINITPRSOUT 500\r\n";
    text += "GRPLEVEL2\r\nGRPNAME A\r\nRTEMAXGRP 50\r\nLINKTO SALES\r\n" + std::string(pipe)
        + "GRPNAME B\r\nRTEMAXGRP 50\r\nLINKTO SALES\r\n" + pipe;
    text += "GRPLEVEL3\r\nGRPNAME SALES\r\nRTEMAXGRP 250\r\nLINKTO\r\nDELIVERY\r\nINITPRSOUT 400\r\nEND\r\n";
    return text;
}

int BoxesCaptioned(const RecordingUiServices& ui, const std::string& caption)
{
    int count = 0;
    for (const ShownBox& box : ui.boxes())
        count += box.caption == caption ? 1 : 0;
    return count;
}

std::string StatusLines()
{
    std::string lines;
    for (int i = 0; i < g_StatusMessages->count; ++i)
        lines += std::string(g_StatusMessages->line[i]) + "\n";
    return lines;
}

class LineLoopRefusalsTest : public ForecastTest {};

}  // namespace

// The split's second outlet into B, one of the loop's lines, is refused when the project is read:
// one box lists it with its node and the loop; the split keeps its first outlet, and the project
// steps, where every step was refused before.
TEST_F(LineLoopRefusalsTest, ASecondOutletIntoALoopsLinesIsRefusedOnReading)
{
    ASSERT_EQ(openText(LoopProject("2 1", "SPL")), 0);
    ASSERT_EQ(ui.boxes().size(), 1u) << ui.boxes().front().text;
    const ShownBox& box = ui.boxes().front();
    EXPECT_EQ(box.caption, "Data Input Error");
    EXPECT_NE(box.text.find("These lines send a second outlet's gas into the lines of a line loop"), std::string::npos)
        << box.text;
    EXPECT_NE(box.text.find(": SPLIT 2 1 (node SPL, into B on the lines of line loop LL)\n"), std::string::npos)
        << box.text;
    EXPECT_EQ(g_NodeBlocks[1]->secondOutletLevel[1], 0);
    EXPECT_EQ(g_NodeBlocks[1]->secondOutletNode[1], -1);

    ui.clearRecord();
    ClearStatusMessages();
    for (int month = 0; month < 12; ++month)
        step(g_StepUnitDays);
    EXPECT_EQ(BoxesCaptioned(ui, "Korvane Error"), 0);
    EXPECT_EQ(StatusLines().find("did not run"), std::string::npos) << StatusLines();
    EXPECT_NEAR(g_CurrentTime, 365.0f, 1.0f);
    EXPECT_GT(g_NodeBlocks[3]->inletRate[0], 0.0f);  // the loop's gas and the split's reach SALES
}

// A second outlet that the loop's own gas takes (from A into B), or that goes past the meeting
// node, joins no line; one into a line from outside is refused when a dialog stores it.
TEST_F(LineLoopRefusalsTest, ADialogRefusesASecondOutletIntoALoopsLines)
{
    ASSERT_EQ(openText(LoopProject("3 0", "SPL")), 0);
    ASSERT_TRUE(ui.boxes().empty()) << ui.boxes().front().text;
    EXPECT_FALSE(RefuseLineLoopEntry(1, 1, 3, 0));  // SPL to SALES, where the lines meet
    EXPECT_FALSE(RefuseLineLoopEntry(2, 0, 2, 1));  // A to B: gas the loop carries already
    EXPECT_FALSE(RefuseLineLoopEntry(1, 1, 1, 0));  // SPL to LL: gas entering the loop node
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_TRUE(RefuseLineLoopEntry(1, 1, 2, 0));  // SPL to A
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes().front().caption, "Data Input Error");
    EXPECT_NE(ui.boxes().front().text.find("A lies on the lines of line loop LL before they meet again"),
              std::string::npos)
        << ui.boxes().front().text;
}

// W3 joins line B: the error names the loop, its lines and the well, and every step that cannot
// run says so in the Status window; the clock stays where it was.
TEST_F(LineLoopRefusalsTest, AStepThatCannotRunSaysSo)
{
    ASSERT_EQ(openText(LoopProject("3 0", "B")), 0);
    ui.clearRecord();
    ClearStatusMessages();
    step(g_StepUnitDays);
    step(g_StepUnitDays);
    ASSERT_EQ(BoxesCaptioned(ui, "Korvane Error"), 2);
    const std::string detail = "Line loop LL (level 1), lines to A and B: B also takes gas from a well before the "
                               "lines meet.";
    EXPECT_NE(ui.boxes().front().text.find("All paths from a line loop node must reconverge at one node."),
              std::string::npos);
    EXPECT_NE(ui.boxes().front().text.find(detail), std::string::npos) << ui.boxes().front().text;
    ASSERT_EQ(g_StatusMessages->count, 2) << StatusLines();
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(std::string(g_StatusMessages->line[i])
                      .find("The step did not run: Line loop LL (level 1), lines to "
                            "A and B: B also takes gas"),
                  std::string::npos)
            << StatusLines();
    EXPECT_EQ(g_CurrentTime, 0.0f);
}
