#include "engine/forecast/jumper_bracket.h"

#include <vector>

namespace {

std::vector<JumperBracket> g_brackets;

}  // namespace

JumperBracket& JumperBracketOf(int level, int node, int direction)
{
    for (JumperBracket& b : g_brackets) {
        if (b.level != level || b.node != node)
            continue;
        if (b.direction != direction)
            b = JumperBracket{level, node, direction};
        return b;
    }
    g_brackets.push_back(JumperBracket{level, node, direction});
    return g_brackets.back();
}

void ForgetJumperBracket(int level, int node)
{
    for (JumperBracket& b : g_brackets)
        if (b.level == level && b.node == node)
            b = JumperBracket{level, node, -1};
}

void ForgetJumperBrackets() { g_brackets.clear(); }

void NoteJumperJudgement(JumperBracket& bracket, float rate, bool asksMore)
{
    if (asksMore) {
        bracket.asksMore = rate;
        if (bracket.asksLess >= 0.0f && bracket.asksLess <= rate)
            bracket.asksLess = -1.0f;
    } else {
        bracket.asksLess = rate;
        if (bracket.asksMore >= 0.0f && bracket.asksMore >= rate)
            bracket.asksMore = -1.0f;
    }
}
