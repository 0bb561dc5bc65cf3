#pragma once
// The keyword table: one description per plain keyword (the keyword, whose field it fills, how the
// value is read, the presence bit it sets and the line the writer writes), driving both the
// reader and the writer. Keywords with rules of their own are read and written beside each other
// in the file of their section.
#include <cstdint>
#include <string>

enum class KeywordOwner { Well, Reservoir, Node };

enum class KeywordValue {
    Float,  // one float ("%f")
    Int,    // one int ("%d")
    Set,    // a bare keyword: the int field takes `setValue`
};

struct PlainKeyword {
    int keyword;  // ProjectKeyword
    KeywordOwner owner;
    KeywordValue value;
    void* (*field)(int level, int index);     // the field of the owner (level: nodes only)
    int presence;                             // presence bits the keyword sets
    std::int32_t setValue;                    // KeywordValue::Set
    void (*afterRead)(int level, int index);  // side effect after the value is stored
    const char* writeFormat;                  // the writer's line; nullptr: never written
};

// The description of `keyword`, or nullptr when it is not a plain keyword.
const PlainKeyword* FindPlainKeyword(int keyword);

// Appends the writer's line of a plain keyword for owner `index` (on `level` for nodes). Nothing
// for a keyword without a line.
void WritePlainKeyword(std::string& out, int keyword, int level, int index);
