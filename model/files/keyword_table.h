#pragma once
// The keyword table: one row per project-file keyword, in the order of its handler index, saying
// all the reader and writer know of it: its text, whose keyword it is (the read must stand on a
// well, reservoir or node for it), whether a table follows it, and how it is read. A keyword with
// rules of its own names its reader (beside its writer in the file of its section); a plain
// keyword is read and written by the table itself: whose field it fills, how the value is read,
// the values it may take, the presence bit it sets and the line the writer gives it. Adding a
// keyword is adding its row (and its name to the enum in project_keywords.h, which the table is
// checked against).
#include "model/files/project_keywords.h"
#include "model/util/box_range.h"

#include <cstdint>
#include <string>
#include <string_view>

struct ReaderState;

enum class KeywordOwner {
    None,  // the reader looks for its owner itself, or needs none
    Well,
    Reservoir,
    Node,
};

enum class KeywordValue {
    None,   // not a plain keyword
    Float,  // one float ("%f")
    Int,    // one int ("%d")
    Set,    // a bare keyword: the int field takes `setValue`
};

// The values a count or a code may take; a value outside them is refused and the field keeps its
// own.
struct KeywordRange {
    double least = 0.0;
    double most = 0.0;
};

struct KeywordRow {
    ProjectKeyword keyword = KeyNone;
    std::string_view name;
    KeywordOwner owner = KeywordOwner::None;
    bool table = false;                          // a table follows: read past when the owner is missing
    void (*read)(ReaderState& state) = nullptr;  // a keyword with rules of its own
    // A plain keyword (read == nullptr, value != None).
    KeywordValue value = KeywordValue::None;
    void* (*field)(int level, int index) = nullptr;     // the field of the owner (level: nodes only)
    const char* writeFormat = nullptr;                  // the writer's line; nullptr: never written
    std::int32_t setValue = 0;                          // KeywordValue::Set
    int presence = 0;                                   // presence bits the keyword sets
    void (*afterRead)(int level, int index) = nullptr;  // side effect after the value is stored
    KeywordRange range{};                               // least == most: any value
    // A value the owner cannot take, refused with its reason (and the field kept).
    bool (*refused)(ReaderState& state, float value, int level, int index) = nullptr;
    // The physical range of a float field (model/store/field_ranges.h); nullptr: any finite value.
    BoxRange (*bounds)() = nullptr;

    // The same row with one more property of a plain keyword, so that a row reads as one line.
    constexpr KeywordRow setting(std::int32_t v) const
    {
        KeywordRow row = *this;
        row.setValue = v;
        return row;
    }
    constexpr KeywordRow marking(int bits) const
    {
        KeywordRow row = *this;
        row.presence = bits;
        return row;
    }
    constexpr KeywordRow then(void (*f)(int, int)) const
    {
        KeywordRow row = *this;
        row.afterRead = f;
        return row;
    }
    constexpr KeywordRow within(double least, double most) const
    {
        KeywordRow row = *this;
        row.range = KeywordRange{least, most};
        return row;
    }
    constexpr KeywordRow ranged(BoxRange (*f)()) const
    {
        KeywordRow row = *this;
        row.bounds = f;
        return row;
    }
    constexpr KeywordRow refusing(bool (*f)(ReaderState&, float, int, int)) const
    {
        KeywordRow row = *this;
        row.refused = f;
        return row;
    }
};

// The row of handler index `keyword`, or nullptr outside 0..155 (ASGNGRP inside a level, index
// 999, has its own row).
const KeywordRow* FindKeywordRow(int keyword);

// The row of a plain keyword, or nullptr when `keyword` is none.
const KeywordRow* FindPlainKeyword(int keyword);

// Reads the current line as keyword `keyword`: nothing when the keyword has no reader; a keyword
// whose owner is missing is warned about (its table read past).
void ReadKeyword(ReaderState& state, int keyword);

// Appends the writer's line of a plain keyword for owner `index` (on `level` for nodes). Nothing
// for a keyword without a line.
void WritePlainKeyword(std::string& out, int keyword, int level, int index);
