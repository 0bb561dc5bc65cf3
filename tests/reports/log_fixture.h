#pragma once
// Run logs written by hand for the report tests: each row is laid out on the log's column table as
// on a ruler (every field right-aligned in its columns, or left-aligned for the node names, tabs
// between), so the fixtures show exactly the bytes the reports read.
#include "engine/logs/log_columns.h"
#include "engine/logs/log_rows.h"
#include "engine/logs/run_logs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

template <std::size_t N>
std::string RulerRow(const std::array<LogColumn, N>& columns, const std::vector<std::string>& fields, int rowBytes,
                     int leftAlignedField = -1)
{
    std::string row(static_cast<std::size_t>(rowBytes), ' ');
    EXPECT_EQ(fields.size(), N);
    for (std::size_t i = 0; i < N && i < fields.size(); ++i) {
        const LogColumn& c = columns[i];
        const std::string& text = fields[i];
        EXPECT_LE(text.size(), static_cast<std::size_t>(c.width)) << "field " << i << " '" << text << "'";
        const std::size_t at = static_cast<int>(i) == leftAlignedField
            ? static_cast<std::size_t>(c.start)
            : static_cast<std::size_t>(c.start + c.width) - text.size();
        row.replace(at, text.size(), text);
        if (i > 0)
            row[static_cast<std::size_t>(c.start - 1)] = '\t';
    }
    row.replace(row.size() - 2, 2, "\r\n");
    return row;
}

inline std::string WellRow(const std::vector<std::string>& fields)
{
    return RulerRow(kWellLogColumns, fields, kWellLogRowBytes);
}
inline std::string NodeRow(const std::vector<std::string>& fields)
{
    return RulerRow(kNodeLogColumns, fields, kNodeLogRowBytes, NodeName);
}
inline std::string ReservoirRow(const std::vector<std::string>& fields)
{
    return RulerRow(kReservoirLogColumns, fields, kReservoirLogRowBytes);
}
inline std::string BalanceRow(const std::vector<std::string>& fields)
{
    return RulerRow(kBalanceLogColumns, fields, kBalanceLogRowBytes);
}
