#pragma once
// The row in hand and the last row written, field by field, as the report generator walks one
// item's rows: a report's period figures are the differences of the two. Fields are indexed by the
// log's field enum (engine/logs/log_columns.h: WellLogField, NodeLogField, ReservoirLogField).
#include <string>
#include <string_view>

inline constexpr int kReportRecordFields = 25;  // the most fields of any log row
// The decimals of a value known in full: one the model's own record gave, not a rounded log column.
inline constexpr int kFullyKnown = 9;

struct ReportRecord {
    double previous[kReportRecordFields] = {};
    double current[kReportRecordFields] = {};
    // The decimals each value is known to: a log column's own decimals for a value read from it, so
    // that a report prints no digit the log does not hold (a water cumulative logged as 1 is no
    // "1.000" where the model held 0.640).
    int previousKnown[kReportRecordFields] = {};
    int currentKnown[kReportRecordFields] = {};
    std::string previousDate, currentDate;
    std::string previousName, currentName;

    // Every value and text to 0 and empty.
    void reset();
    // The row in hand becomes the last row written.
    void keep();
    // The previous values (the time and every cumulative among them) to 0; texts untouched.
    void resetTotals();

    // current - previous of a field: the period figure of a cumulative.
    double change(int field) const { return current[field] - previous[field]; }

    // Sets the field's value from a record known in full (the model's cumulatives).
    void takeFullyKnown(int field, double value)
    {
        current[field] = value;
        currentKnown[field] = kFullyKnown;
    }
    // The decimals to print a field's value with: the report's `wanted`, or fewer when the value is
    // known to fewer; and the same for its period figure, known to the lesser of its two ends.
    int decimals(int field, int wanted) const;
    int changeDecimals(int field, int wanted) const;
};

// Fill the current values of `record` from a row, read by the log's fixed columns, each known to its
// column's decimals. A field that holds no number (blank, or too wide for its column) keeps what
// it held.
void ParseWellLogRow(ReportRecord& record, std::string_view row);
void ParseNodeLogRow(ReportRecord& record, std::string_view row);
void ParseReservoirLogRow(ReportRecord& record, std::string_view row);
