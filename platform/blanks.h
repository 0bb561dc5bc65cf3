#pragma once
// The blanks between the words of a line: a space or a tab. A line's end (CR, LF) is a blank only
// where the text is taken whole rather than line by line.

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline bool IsBlankOrLineEnd(char c) { return IsBlank(c) || c == '\r' || c == '\n'; }
