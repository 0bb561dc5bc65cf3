#pragma once
// The rates a jumper's search has judged in one solve, in the direction it sends: the highest rate
// at which the source end still stood above the destination end (the ends ask for more) and the
// lowest at which it stood below (they ask for less). The rate the ends balance at lies between
// them, so the search halves the gap instead of stepping about it, and a gap no wider than the
// smallest step the control resolves is an answer even where the pressures jump across it.

// One jumper's bracket; a negative bound is not known yet.
struct JumperBracket {
    int level = 0;
    int node = 0;
    int direction = -1;
    float asksMore = -1.0f;  // MMscf/d
    float asksLess = -1.0f;  // MMscf/d
    // The rate held and the gas its source had to send at it, the last time that gas stopped a move.
    float limitedRate = -1.0f;  // MMscf/d
    float limitedGas = -1.0f;   // MMscf/d
};

// The bracket of the jumper at (level, node) while it sends in `direction`; a bracket of the other
// direction is forgotten (its rates say nothing of this one).
JumperBracket& JumperBracketOf(int level, int node, int direction);

// Forgets the jumper's bracket: a search fresh from a reset knows no rates yet.
void ForgetJumperBracket(int level, int node);

// Forgets every bracket: each solve finds its own.
void ForgetJumperBrackets();

// Notes that the ends asked for more (`asksMore`) or less at `rate`. A bound the other way that
// this judgement contradicts (another jumper or a cut moved the pressures since) is forgotten.
void NoteJumperJudgement(JumperBracket& bracket, float rate, bool asksMore);
