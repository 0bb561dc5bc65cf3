// Small result records for the tests of the result operations.
#pragma once
#include "tavik.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

// A result of `count` points with every column zero except MD and TVD.
inline std::unique_ptr<MPOStructure> resultWithDepths(std::initializer_list<double> md,
                                                      std::initializer_list<double> tvd)
{
    auto mpo = std::make_unique<MPOStructure>();
    int i = 0;
    for (double v : md)
        mpo->column[TAVIK_COL_POSMD][i++] = v;
    i = 0;
    for (double v : tvd)
        mpo->column[TAVIK_COL_POSTVD][i++] = v;
    mpo->count = i;
    return mpo;
}

// A result of `count` points, 100 ft apart in MD and 80 ft in TVD, every value distinct.
inline std::unique_ptr<MPOStructure> numberedResult(int count, double start = 0.0)
{
    auto mpo = std::make_unique<MPOStructure>();
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < TAVIK_RESULT_COLUMNS; ++c)
            mpo->column[c][i] = start + 1000.0 * c + i;
        mpo->column[TAVIK_COL_POSMD][i] = 100.0 * i;
        mpo->column[TAVIK_COL_POSTVD][i] = 80.0 * i;
        mpo->Corr[i] = i % 17 + 1;
        std::snprintf(mpo->flow[i], sizeof mpo->flow[i], "P%u", static_cast<unsigned>(i) % 1000u);
    }
    mpo->count = count;
    mpo->answer = start + 0.5;
    return mpo;
}
