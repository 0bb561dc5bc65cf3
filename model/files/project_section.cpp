// The project keywords: the start date, the title box and the background map, with their lines.
#include "model/files/keyword_readers.h"
#include "model/files/keyword_table.h"
#include "model/files/line_format.h"
#include "model/files/line_scan.h"
#include "model/files/project_keywords.h"
#include "model/files/project_writer.h"
#include "model/files/reader_state.h"
#include "model/files/section_writers.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// "1/5/2003" -> "01/5/2003"; "7/03" -> "07/01/2003", "07/97" -> "07/01/1997".
std::string NormalDateText(const char* word)
{
    char date[12] = {};
    if (word[0] != '\0' && word[1] == '/')
        std::snprintf(date, sizeof date, "0%.10s", word);
    else
        std::snprintf(date, sizeof date, "%.11s", word);
    const char* slash = std::strchr(date, '/');
    if (slash && std::strchr(slash + 1, '/'))
        return date;
    if (!slash)
        return date;
    char result[32];
    const int month = std::atoi(date);
    const char* year = std::strlen(date) > 3 ? date + 3 : "";
    std::snprintf(result, sizeof result, std::atoi(year) < 51 ? "%02d/01/20%.2s" : "%02d/01/19%.2s", month, year);
    return result;
}

}  // namespace

void ReadDateStart(ReaderState& state)
{
    char word[BufferLineChars] = {};
    if (ScanLine(AfterFirstWord(state.line), "%511s", word) != 1)
        return;
    const std::string date = NormalDateText(word);
    if (!SetStartDate(date)) {
        ReaderMessage("DATESTART " + std::string(word) + " is not a date (mm/dd/yyyy).\nThe start date stays "
                          + g_StartDate + ".",
                      "Korvane Open Warning", BoxOk | BoxIconInformation);
        return;
    }
    g_CurrentTime = 0.0f;
    UpdateCurrentDate(0.0);
}

void ReadTitle(ReaderState& state)
{
    ProjectHeader& header = *g_ProjectHeader;
    if (header.titleLineCount >= kMaxTitleLines) {
        ReaderMessage("The title holds at most 10 lines; this one is ignored:\n" + std::string(state.line),
                      "Korvane Open Warning", BoxOk | BoxIconInformation);
        return;
    }
    const char* text = std::strncmp(state.line, "TITLE ", 6) == 0 ? state.line + 6 : AfterFirstWord(state.line);
    CopyName(header.title[header.titleLineCount], kTitleLineLength, text);
    ++header.titleLineCount;
}

void ReadTitlePosition(ReaderState& state)
{
    ScanLine(AfterFirstWord(state.line), "%f %f", &g_ProjectHeader->titleX, &g_ProjectHeader->titleY);
    ClampXYLocation(&g_ProjectHeader->titleX, &g_ProjectHeader->titleY);
    Ui().measureTitleBlock();
}

void ReadBackgroundBitmap(ReaderState& state)
{
    const char* path = std::strncmp(state.line, "BKBITMAP ", 9) == 0 ? state.line + 9 : AfterFirstWord(state.line);
    std::string held(path);
    // Files of earlier versions hold the path with its backslashes doubled.
    UnescapeBackslashes(held);
    CopyName(g_ProjectHeader->backgroundBitmap, kBackgroundPathLength, held);
    if (!Ui().loadBackgroundMap(NativePath(g_ProjectHeader->backgroundBitmap), g_BackgroundMapWidth,
                                g_BackgroundMapHeight))
        ReaderMessage("Background bitmap file failed to load", "Input Error", BoxOk);
}

void WriteProjectHeader(std::string& out)
{
    AppendFormatted(out, "SOURCE %s\r\n", kProgramTitle);
    AppendFormatted(out, "DATESTART %-s\r\n", g_StartDate.c_str());
    ProjectHeader& header = *g_ProjectHeader;
    const int titles = std::min(std::max(header.titleLineCount, 0), kMaxTitleLines);
    if (titles > 0) {
        for (int i = 0; i < titles; ++i)
            AppendFormatted(out, "TITLE %-s\r\n", header.title[i]);
        if (header.titleX <= 0.0f)
            header.titleX = 0.0001f;
        if (header.titleY < 0.0f)
            header.titleY = 0.0001f;
        AppendFormatted(out, "TITLEXYLOC  \t%12f\t%12f\r\n", static_cast<double>(header.titleX),
                        static_cast<double>(header.titleY));
    }
    if (header.backgroundBitmap[0] != '\0')
        AppendFormatted(out, "BKBITMAP %-s\r\n", header.backgroundBitmap);
    WriteAllocationTable(out);
}
