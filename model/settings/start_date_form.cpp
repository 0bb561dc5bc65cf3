#include "model/settings/start_date_form.h"

#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"
#include "model/util/text_utils.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kBadDateText = "The start date must be a date written MM/DD/YYYY, for example 01/01/2004.";
constexpr const char* kBadDateCaption = "Data Validation Error";
constexpr const char* kMapCaption = "Input error, Background bitmap file failed to load";

int TitleCount(const ProjectHeader& header) { return std::clamp(header.titleLineCount, 0, kMaxTitleLines); }

// The title lines the project will hold: the filled boxes in their order, then the lines past the
// boxes that the project already had.
std::vector<std::string> NewTitleLines(const ProjectHeader& header, const StartDateForm& form)
{
    std::vector<std::string> lines;
    for (const std::string& box : form.titles)
        if (!TrimmedText(box).empty())
            lines.push_back(box);
    for (int i = kTitleBoxes; i < TitleCount(header); ++i)
        lines.emplace_back(FieldText(header.title[i]));
    return lines;
}

}  // namespace

StartDateForm CurrentStartDateForm()
{
    StartDateForm form;
    form.startDate = g_StartDate;
    if (!g_ProjectHeader)
        return form;
    const ProjectHeader& header = *g_ProjectHeader;
    for (int i = 0; i < std::min(TitleCount(header), kTitleBoxes); ++i)
        form.titles[static_cast<std::size_t>(i)] = FieldText(header.title[i]);
    form.backgroundMap = FieldText(header.backgroundBitmap);
    return form;
}

std::optional<FormRefusal> StoreStartDateForm(const StartDateForm& form)
{
    const std::string date = TrimmedText(form.startDate);
    if (date.size() > static_cast<std::size_t>(kStartDateChars) || !ParseDateText(date))
        return FormRefusal{kBadDateText, kBadDateCaption, StartDateField::StartDate};

    const std::string map = TrimmedText(form.backgroundMap);
    int mapWidth = 0;
    int mapHeight = 0;
    if (!map.empty()) {
        if (map.size() >= static_cast<std::size_t>(kBackgroundPathLength))
            return FormRefusal{map + "\nThe path is longer than " + std::to_string(kBackgroundPathLength - 1)
                                   + " characters.",
                               kMapCaption, StartDateField::BackgroundMap};
        if (!Ui().loadBackgroundMap(NativePath(map), mapWidth, mapHeight))
            return FormRefusal{map, kMapCaption, StartDateField::BackgroundMap};
    }

    SetStartDate(date);
    UpdateCurrentDate(g_CurrentTime);
    if (g_ProjectHeader) {
        ProjectHeader& header = *g_ProjectHeader;
        const std::vector<std::string> lines = NewTitleLines(header, form);
        std::memset(header.title, 0, sizeof header.title);
        for (std::size_t i = 0; i < lines.size(); ++i)
            CopyName(header.title[i], kTitleLineLength, lines[i]);
        header.titleLineCount = static_cast<int>(lines.size());
        CopyName(header.backgroundBitmap, kBackgroundPathLength, map);
        g_BackgroundMapWidth = mapWidth;
        g_BackgroundMapHeight = mapHeight;
        Ui().measureTitleBlock();
    }
    MarkProjectEdited();
    return std::nullopt;
}
