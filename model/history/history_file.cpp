#include "model/history/history_file.h"

#include "model/files/project_reader.h"
#include "model/history/history_records.h"
#include "model/history/history_replay.h"
#include "model/history/history_text.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/store/project_defaults.h"
#include "model/store/run_state.h"
#include "model/store/store_hooks.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <vector>

bool g_HistoryResume = false;

namespace {

constexpr const char* kHistoryWarning = "Korvane History Warning";

// The comment a record is saved with: a TIME record names the date of its time.
std::string RecordComment(std::string_view record)
{
    const std::vector<std::string_view> words = SplitHistoryWords(record);
    if (words.empty() || !words[0].starts_with("TIME"))
        return {};
    double t = 0.0;
    if (words.size() < 2 || !ParseHistoryNumber(words[1], t))
        t = 0.0;
    const double days = std::trunc(t) * g_StepUnitDays;
    return " DATE " + DaysToDateText(days);
}

// The newest DATE record held ("DATE <date> @ <days> days": a step's record, a grid edit's, or a
// closing line read back) already names the current day or a later time: a closing line would
// date the same day a second time. Then the file holds one DATE record per day, and a history read
// back is saved as it was read. The day is compared, not the days: a step's record keeps four
// decimals of the time, the closing line none.
bool DatedToday(int count)
{
    UpdateCurrentDate(g_CurrentTime);
    for (int i = count - 1; i >= 0; --i) {
        const std::string record = HistoryRecordText(i);
        if (!record.starts_with("DATE"))
            continue;
        char date[32] = {};
        double days = 0.0;
        char unit[8] = {};
        if (std::sscanf(record.c_str(), "DATE %31s @ %lf %7s", date, &days, unit) != 3
            || std::strcmp(unit, "days") != 0)
            return false;
        return std::strcmp(date, g_CurrentDateText) == 0 || days >= g_CurrentTime;
    }
    return false;
}

void AppendLine(std::string& out, std::string_view line)
{
    out.append(line);
    out.append("\r\n");
}

std::string HistoryText()
{
    const int count = std::clamp(g_HistoryCount, 0, kMaxHistoryRecords);
    std::string out;
    AppendLine(out, "KORVANE HISTORY FILE");
    AppendLine(out, "DATAFILE " + g_ProjectPath + " ");
    int first = 0;
    // A history read back keeps the time it was recorded.
    if (count > 0 && HistoryRecordText(0).starts_with("Recorded")) {
        AppendLine(out, HistoryRecordText(0));
        first = 1;
    } else {
        AppendLine(out, "Recorded " + DateTimeText());
    }
    const bool dated = DatedToday(count);
    for (int i = first; i < count; ++i) {
        const std::string record = HistoryRecordText(i);
        CheckHistoryRecord(record);
        // A record read back already carries its comment; a DATE record closing the file stands
        // as the closing line does.
        const bool closing = i == count - 1 && dated && record.starts_with("DATE");
        if (closing || record.find(';') != std::string::npos)
            AppendLine(out, record);
        else
            AppendLine(out, record + " ;" + RecordComment(record));
    }
    if (!dated) {
        UpdateCurrentDate(g_CurrentTime);
        AppendLine(out, FormatText("DATE %-10s @ %5.0f days", g_CurrentDateText, static_cast<double>(g_CurrentTime)));
    }
    return out;
}

bool WriteFileReplacing(const std::string& path, const std::string& text)
{
    if (path.empty())
        return false;
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    std::error_code error;
    if (!written || !closed) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// The project path of line 2: the rest of the line after "DATAFILE", without trailing blanks.
// Paths written on other systems may use '\'; when such a path does not exist here, the file of
// that name beside the history file is taken.
void TakeProjectPath(std::string_view line)
{
    std::string_view rest = TrimHistoryText(line);
    if (!rest.starts_with("DATAFILE"))
        return;
    rest = TrimHistoryText(rest.substr(8));
    if (rest.empty())
        return;
    std::string path(rest);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        const std::filesystem::path beside =
            std::filesystem::path(g_HistoryPath).parent_path() / std::filesystem::path(path).filename();
        if (!std::filesystem::path(path).filename().empty() && std::filesystem::exists(beside, error))
            path = beside.string();
    }
    g_ProjectPath = path;
}

// Reads the whole file; false (after the memory message) when it is too long to hold.
bool ReadWholeFile(std::ifstream& file, std::string& text)
{
    try {
        file.seekg(0, std::ios::end);
        const std::streamoff size = file.tellg();
        file.seekg(0, std::ios::beg);
        if (size < 0 || size >= kMaxHistoryFileBytes)
            throw std::bad_alloc();
        text.resize(static_cast<std::size_t>(size));
        file.read(text.data(), size);
        text.resize(static_cast<std::size_t>(file.gcount()));
        return true;
    } catch (const std::bad_alloc&) {
        ShowMessageBox("Unable to allocate memory for history file buffer\nClose some applications and try again\n",
                       "Memory Error, hndlhist, readhist()", BoxOk | BoxIconError);
        return false;
    }
}

// Stores lines 3 onward as records; false when line 1 is not a history's.
bool StoreRecords(std::string_view text, float time)
{
    std::size_t position = 0;
    char line[BufferLineChars];
    if (ReadBufferLine(text, position, line) < 0) {
        ShowMessageBox("Problem Reading the History dataset", "Make sure file is correct type", BoxOk | BoxIconError);
        return false;
    }
    const std::vector<std::string_view> first = SplitHistoryWords(line);
    if (first.size() < 2 || first[1] != "HISTORY") {
        ShowMessageBox("Problem Reading the History dataset", "Make sure file is correct type", BoxOk | BoxIconError);
        return false;
    }
    if (ReadBufferLine(text, position, line) >= 0 && time == 0.0f)
        TakeProjectPath(line);

    std::memset(g_HistoryRecords->record, 0, sizeof g_HistoryRecords->record);
    int stored = 0;
    while (ReadBufferLine(text, position, line) >= 0) {
        if (stored == kMaxHistoryRecords) {
            ShowMessageBox(FormatText("The history file:%s contains more than the maximum history records\n"
                                      "Contact Orvask to increase this limit",
                                      g_HistoryPath.c_str()),
                           kHistoryWarning, BoxOk | BoxIconWarning);
            break;
        }
        const std::size_t length = strnlen(line, kHistoryRecordLength - 1);
        std::memcpy(g_HistoryRecords->record[stored], line, length);
        ++stored;
    }
    g_HistoryReadCount = stored;
    // Records made while replaying are appended after every record held.
    g_HistoryCount = stored;
    return true;
}

// Reads the project again after a failed read, keeping the history just read.
int ReadProjectAgain()
{
    const int held = g_HistoryCount;
    const int read = g_HistoryReadCount;
    NewProjectData();
    ResetRunState();
    g_HistoryCount = held;
    g_HistoryReadCount = read;
    return ReadProjectFile(0);
}

// Reads the project that the history names, offering to look for it when it cannot be read.
bool ReadHistoryProject()
{
    if (ReadProjectFile(0) == 0)
        return true;
    const int answer = ShowMessageBox(
        FormatText("There was a problem locating the Korvane Project file\nlisted inside the history file:%s\n"
                   "Hit YES to look for the PROJECT file or NO to cancel",
                   g_HistoryPath.c_str()),
        kHistoryWarning, BoxYesNo | BoxIconWarning);
    if (answer != AnswerYes)
        return false;
    const std::optional<std::string> choice = Ui().chooseDatasetFile(false);
    if (!choice || choice->empty())
        return false;
    g_ProjectPath = *choice;
    WriteHistoryFile();
    ShowMessageBox("Your History file has been updated with a reference to this Project File",
                   "Korvane Trying to Figure Out What is Going On Warning", BoxOk | BoxIconInformation);
    return ReadProjectAgain() == 0;
}

}  // namespace

int WriteHistoryFile()
{
    if (!WriteFileReplacing(g_HistoryPath, HistoryText())) {
        ShowMessageBox("Unable to open history file for save.", "Save History Error", BoxOk | BoxIconError);
        return 1;
    }
    g_StepLength = 0.0f;
    return 0;
}

int ReadHistoryFile(float time)
{
    if (!std::isfinite(time) || time < 0.0f)
        time = 0.0f;
    g_CurrentTime = time;
    g_NetworkChanged = 1;
    g_HistoryResume = false;
    std::ifstream file(g_HistoryPath, std::ios::binary);
    if (g_HistoryPath.empty() || !file || !g_HistoryRecords) {
        ShowMessageBox("Can't find History File\n Please look for another", "Korvane Error", BoxOk | BoxIconError);
        return -1;
    }
    Ui().setWaitCursor(true);
    std::string text;
    const bool read = ReadWholeFile(file, text);
    file.close();
    if (!read || !StoreRecords(text, time)) {
        Ui().setWaitCursor(false);
        return -1;
    }
    InitHistoryKeywords();

    if (time == 0.0f) {
        if (!ReadHistoryProject()) {
            Ui().setWaitCursor(false);
            return -1;
        }
        TakeInOpeningRecords();
        g_StepLength = 0.0f;
        // The replay starts where Open leaves a project: solved at time 0 with its time-0 rows,
        // so that the records reproduce the run they were recorded from. Development during this
        // solve is left to the records, which hold what was drilled.
        if (auto forecast = CurrentStoreHooks().runForecast) {
            g_ReadingHistoryRecord = 1;
            forecast();
            forecast();
            g_ReadingHistoryRecord = 0;
        }
    } else {
        g_HistoryResume = true;
    }
    Ui().setWaitCursor(false);
    return 0;
}
