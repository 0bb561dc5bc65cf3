// The history file: written with its header, records and closing line (CR LF), read back record
// for record, and the failures of the reader.
#include "tests/model/history/history_fixture.h"

#include "model/files/project_reader.h"
#include "model/util/text_utils.h"
#include "tests/model/files/project_texts.h"

#include <filesystem>

namespace {

// The small field, with no yield for its reservoir.
std::string MinimalProject()
{
    // One well W1 on reservoir R1, linked to N1; the read-back tests write it beside the history
    // so the reader can load it.
    return CrLf(ProjectText({"SOURCE Korvane 9/14/2023\nDATESTART 01/01/2024\n",
                             "WELLNAME W1\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 5.0\nPSEP 500.0\nUSECNDATA\n"
                             "CFACTOR 0.01\nNFACTOR 0.8\n",
                             "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nTEMRES 200\nSPGGAS 0.65\nOGIPONLY\n", kGatherN1,
                             kDeliveryN2}));
}

// The lines of a file's text split at CR LF; false when a line end is not CR LF.
bool SplitCrLf(const std::string& text, std::vector<std::string>& lines)
{
    // Lines are collected until the text is used up; empty text gives true with no lines.
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // Fails when text remains with no CR LF after it, or when a bare LF comes before the next
        // CR LF: for "a\nb\r\n" the CR LF is at 3 but the first LF is at 1.
        if (end == std::string::npos || text.find('\n', start) != end + 1)
            return false;
        lines.push_back(text.substr(start, end - start));
        // Skips the two characters of CR LF.
        start = end + 2;
    }
    return true;
}

TEST_F(HistoryTest, AWrittenHistoryHasItsHeaderRecordsAndClosingLine)
{
    g_ProjectPath = "/data/field.pro";
    // Records are held in the order given; the fourth carries its own comment after ';'.
    Hold({"DATE 02/01/2024 31", "W1 MAX  12.500", "TIME 12", "N1 OUTP   650 ;keep"});
    g_CurrentTime = 31.0f;
    ASSERT_EQ(WriteHistoryFile(), 0);
    EXPECT_TRUE(ui.boxes().empty());
    // A successful write leaves no temporary file behind.
    EXPECT_FALSE(folder.exists("run.hst.tmp"));

    std::vector<std::string> lines;
    ASSERT_TRUE(SplitCrLf(folder.read("run.hst"), lines)) << "every line ends in CR LF";
    // Three header lines, four records and one closing line.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "KORVANE HISTORY FILE");
    EXPECT_EQ(lines[1], "DATAFILE /data/field.pro ");
    EXPECT_TRUE(lines[2].starts_with("Recorded ")) << lines[2];
    EXPECT_EQ(lines[2].size(), std::string("Recorded MM/DD/YY : HH:MM:SS").size());
    // A record without a comment gets " ;" appended.
    EXPECT_EQ(lines[3], "DATE 02/01/2024 31 ;");
    EXPECT_EQ(lines[4], "W1 MAX  12.500 ;");
    // Twelve months of 30.42 days from 01/01/2024.
    EXPECT_EQ(lines[5], "TIME 12 ; DATE " + DaysToDateText(12 * 30.42));
    EXPECT_EQ(lines[6], "N1 OUTP   650 ;keep") << "a record with its comment is written unchanged";
    // The closing line gives the current time, 31 days, set above.
    EXPECT_EQ(lines[7], "DATE 02/01/2024 @    31 days");
    // Writing the file resets the step length to 0.
    EXPECT_EQ(g_StepLength, 0.0f);
}

TEST_F(HistoryTest, ARecordWithAnUnknownSecondaryKeywordIsShownAndWrittenAllTheSame)
{
    // The first record has an unknown keyword and the second an out-of-range node; each raises one
    // box, the third raises none, and all three are still written.
    Hold({"W1 XRAY 3", "LV2 4 MAX 3", "WELL 1 WL# 2"});
    ASSERT_EQ(WriteHistoryFile(), 0);
    ASSERT_EQ(ui.boxes().size(), 2u);
    EXPECT_EQ(ui.boxes()[0].text, "Secondary KeyWord > XRAY < not identified in history file");
    EXPECT_EQ(ui.boxes()[1].text, "Node index > 4 < is out of range in history file");
    EXPECT_EQ(boxCount("Korvane History"), 2);
    const std::string text = folder.read("run.hst");
    EXPECT_NE(text.find("\r\nW1 XRAY 3 ;\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nLV2 4 MAX 3 ;\r\n"), std::string::npos);
}

TEST_F(HistoryTest, AHistoryThatCannotBeWrittenSaysSo)
{
    // The parent folder does not exist, so the file cannot be opened, and the call returns 1 after
    // one error box.
    g_HistoryPath = folder.path() + "no-such-folder/run.hst";
    EXPECT_EQ(WriteHistoryFile(), 1);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, "Unable to open history file for save.");
    EXPECT_EQ(ui.boxes()[0].caption, "Save History Error");
}

// Write, read back at time 0 (with the project it names), write again: the same bytes.
TEST_F(HistoryTest, AHistoryReadBackGivesItsRecordsAndWritesTheSameFile)
{
    folder.write("field.pro", MinimalProject());
    g_ProjectPath = folder.path() + "field.pro";
    const std::vector<std::string> records = {"DATE 02/01/2024 31", "W1 MAX  12.500", "TIME 3", "N1 PRIORITY   4",
                                              "DTIME 1 ;RESOLVE"};
    Hold(records);
    g_CurrentTime = 91.0f;
    ASSERT_EQ(WriteHistoryFile(), 0);
    const std::string written = folder.read("run.hst");

    // The project, run state, path and UI record are all cleared, so everything checked next must
    // come from the file.
    NewProjectData();
    ResetRunState();
    g_ProjectPath.clear();
    ui.clearRecord();
    ASSERT_EQ(readhist(0.0f), 0) << (ui.boxes().empty() ? "" : ui.boxes()[0].text);
    EXPECT_EQ(boxCount("Korvane History Warning"), 0) << "the project reader's own notes aside";
    EXPECT_EQ(g_ProjectPath, folder.path() + "field.pro") << "line 2 names the project";
    EXPECT_EQ(g_CurrentTime, 0.0f);
    EXPECT_STREQ(g_WellBlock->name[0], "W1") << "the project was read";
    EXPECT_EQ(ui.callCount("showHistoryControls"), 1);

    std::vector<std::string> lines;
    ASSERT_TRUE(SplitCrLf(written, lines));
    // Only the first two lines (the header and DATAFILE) are not records; the "Recorded" line and
    // the closing line are read back as records.
    ASSERT_EQ(g_HistoryReadCount, static_cast<int>(lines.size()) - 2);
    EXPECT_EQ(HeldRecords(g_HistoryReadCount), std::vector<std::string>(lines.begin() + 2, lines.end()))
        << "every line from the third on is a record";

    // Writing those records again must reproduce the first file byte for byte.
    ASSERT_EQ(WriteHistoryFile(), 0);
    EXPECT_EQ(folder.read("run.hst"), written);
}

TEST_F(HistoryTest, ReadingKeepsLinesFromOtherSystemsAndCutsLongOnes)
{
    folder.write("field.pro", MinimalProject());
    const std::string longLine = "W1 MAX 3 ;" + std::string(400, 'x');
    // LF line ends, a first line other than the usual header, spaces after the project path and a
    // last line with no line end are all accepted.
    folder.write("run.hst",
                 "ANY HISTORY at all\nDATAFILE " + folder.path() + "field.pro   \nRecorded x\n" + longLine
                     + "\nRESOLVE");
    ASSERT_EQ(readhist(0.0f), 0);
    EXPECT_EQ(g_ProjectPath, folder.path() + "field.pro");
    // The records are "Recorded x", the long line cut to kHistoryRecordLength - 1 characters, and
    // RESOLVE.
    ASSERT_EQ(g_HistoryReadCount, 3);
    EXPECT_EQ(HistoryRecordText(1), longLine.substr(0, kHistoryRecordLength - 1));
    EXPECT_EQ(HistoryRecordText(2), "RESOLVE");
}

TEST_F(HistoryTest, AProjectNamedWithBackslashesIsFoundBesideTheHistory)
{
    folder.write("field.pro", MinimalProject());
    // The backslash path does not exist here; the project is found by its file name in the
    // history's own folder.
    folder.write("run.hst", "KORVANE HISTORY FILE\r\nDATAFILE C:\\data\\field.pro \r\nRecorded x\r\n");
    ASSERT_EQ(readhist(0.0f), 0);
    EXPECT_EQ(g_ProjectPath, folder.path() + "field.pro");
}

struct ReadFailureCase {
    const char* name;
    std::string text;  // empty: no file
    const char* message;
    const char* caption;
};

TEST_F(HistoryTest, ReadFailuresAreReportedAndReadNothing)
{
    // The last case is 22 header characters plus kMaxHistoryFileBytes - 22 more, exactly the
    // limit, which fails; the test that follows reads a file one byte shorter.
    const ReadFailureCase cases[] = {
        {"no file", "", "Can't find History File\n Please look for another", "Korvane Error"},
        {"not a history", "KORVANE HISTORIES\r\nDATAFILE x\r\n", "Problem Reading the History dataset",
         "Make sure file is correct type"},
        {"empty", "\r\n", "Problem Reading the History dataset", "Make sure file is correct type"},
        {"640,000 bytes", "KORVANE HISTORY FILE\r\n" + std::string(kMaxHistoryFileBytes - 22, 'x'),
         "Unable to allocate memory for history file buffer\nClose some applications and try again\n",
         "Memory Error, hndlhist, readhist()"},
    };
    for (const ReadFailureCase& c : cases) {
        // Removes any file left by the previous case, so an empty text really means no file.
        std::filesystem::remove(g_HistoryPath);
        if (!c.text.empty())
            folder.write("run.hst", c.text);
        ui.clearRecord();
        // Reset so the check below shows that the failed read added no record.
        g_HistoryReadCount = 0;
        EXPECT_EQ(readhist(0.0f), -1) << c.name;
        ASSERT_EQ(ui.boxes().size(), 1u) << c.name;
        EXPECT_EQ(ui.boxes()[0].text, c.message) << c.name;
        EXPECT_EQ(ui.boxes()[0].caption, c.caption) << c.name;
        EXPECT_EQ(g_HistoryReadCount, 0) << c.name;
        EXPECT_EQ(ui.callCount("showHistoryControls"), 0) << c.name;
    }
}

TEST_F(HistoryTest, AFileJustUnderTheLimitIsRead)
{
    // The run of y's without a line end is read as the only record, so the count is 1.
    std::string text = "KORVANE HISTORY FILE\r\nDATAFILE x\r\n";
    text += std::string(kMaxHistoryFileBytes - 1 - text.size(), 'y');
    ASSERT_EQ(text.size(), std::size_t(kMaxHistoryFileBytes - 1));
    folder.write("run.hst", text);
    EXPECT_EQ(readhist(5.0f), 0);
    EXPECT_EQ(g_HistoryReadCount, 1);
}

TEST_F(HistoryTest, MoreThan5000RecordsKeep5000AndWarnOnce)
{
    std::string text = "KORVANE HISTORY FILE\r\nDATAFILE x\r\n";
    // kMaxHistoryRecords + 1 numbered lines plus RESOLVE: the reader keeps R0 up to R4999 and
    // drops R5000 and RESOLVE, showing a single warning.
    for (int i = 0; i < kMaxHistoryRecords + 1; ++i)
        text += "R" + std::to_string(i) + "\r\n";
    text += "RESOLVE\r\n";
    folder.write("run.hst", text);
    ASSERT_EQ(readhist(1.0f), 0);
    EXPECT_EQ(g_HistoryReadCount, kMaxHistoryRecords);
    EXPECT_EQ(HistoryRecordText(kMaxHistoryRecords - 1), "R4999");
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "The history file:" + g_HistoryPath
                  + " contains more than the maximum history records\n"
                    "Contact Orvask to increase this limit");
    EXPECT_EQ(ui.boxes()[0].caption, "Korvane History Warning");
    // The keyword table is still filled after the records overflow.
    for (int code = 0; code < kHistoryKeywordCount; ++code)
        EXPECT_EQ(std::string(g_HistoryRecords->keyword[code]), HistoryKeywordName(code)) << code;
}

TEST_F(HistoryTest, AResumedReadKeepsTheProjectAndStartsBeyondTheCurrentTime)
{
    g_ProjectPath = "/kept.pro";
    folder.write("run.hst",
                 "KORVANE HISTORY FILE\r\nDATAFILE /other.pro \r\nRecorded x\r\nDATE 02/01/2024 31 ;\r\n"
                 "W1 MAX 3 ;\r\nDATE 04/01/2024 91 ;\r\nW1 MAX 4 ;\r\n");
    // Reading at day 40 resumes the run: the project already loaded is kept and the current time
    // is not reset.
    ASSERT_EQ(readhist(40.0f), 0);
    EXPECT_EQ(g_ProjectPath, "/kept.pro");
    EXPECT_EQ(g_CurrentTime, 40.0f);
    EXPECT_TRUE(g_HistoryResume);
    // Records are "Recorded x" (0), DATE 31 (1), W1 MAX 3 (2) and DATE 91 (3); DATE 91 is the
    // first DATE past day 40, so playback starts at 3.
    EXPECT_EQ(HistoryPlayer::instance().nextIndex(), 3) << "the first DATE record beyond day 40";
    EXPECT_TRUE(ForecastSteps().empty());
}

TEST_F(HistoryTest, AMissingProjectCanBeLookedFor)
{
    folder.write("field.pro", MinimalProject());
    folder.write("run.hst", "KORVANE HISTORY FILE\r\nDATAFILE /nowhere/gone.pro \r\nRecorded x\r\nRESOLVE ;\r\n");

    // Each read first shows the project reader's note on the missing file, answered Ok, and then
    // the question answered by the second queued answer.
    ui.queueAnswer(AnswerOk);  // the project reader's note on the missing file
    ui.queueAnswer(AnswerNo);
    EXPECT_EQ(readhist(0.0f), -1);
    const ShownBox& question = ui.boxes().back();
    EXPECT_EQ(question.text,
              "There was a problem locating the Korvane Project file\nlisted inside the history file:" + g_HistoryPath
                  + "\nHit YES to look for the PROJECT file or NO to cancel");
    EXPECT_EQ(question.caption, "Korvane History Warning");
    // Only the button bits of the style are compared, to check that the box offers Yes and No.
    EXPECT_EQ(question.style & BoxButtonsMask, BoxYesNo);
    EXPECT_EQ(question.answer, AnswerNo);
    // No ends the read without opening the file chooser.
    EXPECT_EQ(ui.callCount("chooseDatasetFile 0"), 0);

    ui.clearRecord();
    ui.queueAnswer(AnswerOk);
    ui.queueAnswer(AnswerYes);  // and the file dialog is cancelled
    EXPECT_EQ(readhist(0.0f), -1);
    EXPECT_EQ(ui.callCount("chooseDatasetFile 0"), 1);
    EXPECT_EQ(ui.callCount("showHistoryControls"), 0);

    ui.clearRecord();
    ui.queueAnswer(AnswerOk);
    ui.queueAnswer(AnswerYes);
    // Picking the file loads the project, rewrites the DATAFILE line of the history and keeps its
    // records; the two records read are "Recorded x" and "RESOLVE ;".
    ui.fileChoices.push_back(folder.path() + "field.pro");
    ASSERT_EQ(readhist(0.0f), 0);
    EXPECT_EQ(g_ProjectPath, folder.path() + "field.pro");
    EXPECT_STREQ(g_WellBlock->name[0], "W1");
    EXPECT_EQ(boxCount("Korvane Trying to Figure Out What is Going On Warning"), 1);
    EXPECT_TRUE(std::any_of(ui.boxes().begin(), ui.boxes().end(), [](const ShownBox& box) {
        return box.text == "Your History file has been updated with a reference to this Project File";
    }));
    EXPECT_NE(folder.read("run.hst").find("DATAFILE " + folder.path() + "field.pro \r\nRecorded x\r\nRESOLVE ;\r\n"),
              std::string::npos)
        << "the history now names the project, and keeps its records";
    EXPECT_EQ(g_HistoryReadCount, 2);
    EXPECT_EQ(HistoryRecordText(1), "RESOLVE ;");
}

}  // namespace
