#include "tools/make_largest_project.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

void Line(std::string& out, const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n > 0)
        out.append(buffer, static_cast<std::size_t>(std::min<int>(n, sizeof buffer - 1)));
    out += "\r\n";
}

std::string WellName(int w)
{
    char name[32];
    std::snprintf(name, sizeof name, "W%03d", w + 1);
    return name;
}

std::string ReservoirName(int r)
{
    char name[32];
    std::snprintf(name, sizeof name, "R%03d", r + 1);
    return name;
}

std::string NodeName(int level, int node)
{
    char name[32];
    std::snprintf(name, sizeof name, "L%02dN%03d", level, node + 1);
    return name;
}

void Tubing(std::string& out, int w)
{
    Line(out, "TBGID %.3f", 2.441 + (w % 3) * 0.5);
    Line(out, "TBGMD %d", 8000 + w * 10);
    Line(out, "TBGTVD %d", 7900 + w * 10);
    Line(out, "TBGROUGH 0.0006");
    Line(out, "TBGWHT %d", 80 + w % 40);
    Line(out, "TBG2PMETHOD %d", 1 + w % 3);
}

void WriteWells(std::string& out, const LargestProjectSize& s)
{
    for (int w = 0; w < s.wells; ++w) {
        Line(out, "");
        Line(out, "WELLNAME %s", WellName(w).c_str());
        const int zones = std::min(1 + w % 11, s.reservoirs);
        std::string assign = "ASGNRES";
        for (int z = 0; z < zones; ++z)
            assign += " " + ReservoirName((w + z) % s.reservoirs);
        Line(out, "%s", assign.c_str());
        Line(out, "LINKTO %s", NodeName(1, w % s.nodesPerLevel).c_str());
        Line(out, "PRIORITYWELL %d", w % 10);
        Line(out, "RTEMAXWELL %.3f", 5.0 + w % 20);
        Line(out, "RTEMINWELL %.3f", 0.1 * (w % 5));
        Line(out, "VALUEPERM %.2f", 2.5 + w % 7);
        Line(out, "DLVMAXWELL 1.0");
        Line(out, "PRSSEPINIT %.1f", 300.0 + w);
        Line(out, "WELLXYLOC %.6f %.6f", 0.1 + 0.8 * w / s.wells, 0.9);
        Line(out, "WELLCAPITAL %d", 1000000 + 1000 * w);
        if (w % 7 == 0)
            Line(out, "NUMWELLS 2.00");
        if (w % 5 == 0)
            Line(out, "GRPHDATA");
        if (w % 4 == 0) {
            Line(out, "DECLINETAB");
            Line(out, "VOLUME DEPTH");
            for (int row = 0; row < 20; ++row)
                Line(out, " %.5f %.5f", row * 0.05, row * 0.025);  // fractions of OGIP and of the rate
        }
        switch (s.wellModelCase >= 0 ? s.wellModelCase % 8 : w % 8) {
        case 0: Line(out, "USEDELIVDATA"); break;
        case 1:
            Line(out, "USETBGDATA");
            Tubing(out, w);
            for (int z = 0; z < zones; ++z)
                Line(out, "PRMWELL %.4f %.2f %.2f %.1f %.4f %.8f %.2f", 1.0 + z, 20.0 + z, z * 0.5, 1490.0, 0.354,
                     0.0001 * z, 100.0);
            break;
        case 2: Line(out, "USESTREAMDATA"); break;
        case 3:
            Line(out, "USECNDATA");
            Line(out, "CFACTOR %.4f", 0.001 + 0.0001 * (w % 9));
            Line(out, "NFACTOR 0.82");
            break;
        case 4:
            Line(out, "USECNBHDATA");
            Line(out, "CFACTOR 0.0015");
            Line(out, "NFACTOR 0.85");
            Tubing(out, w);
            break;
        case 5:
            Line(out, "USEABDATA");
            Line(out, "AFACTOR %d", 300 + w);
            Line(out, "BFACTOR 12.5");
            break;
        case 6:
            Line(out, "USEABBHDATA");
            Line(out, "AFACTOR 420");
            Line(out, "BFACTOR 15.25");
            Tubing(out, w);
            break;
        default:
            Line(out, "USEWELLTESTDATA");
            Line(out, "AFACTOR 510");
            Line(out, "BFACTOR 18");
            Tubing(out, w);
            break;
        }
        Line(out, "WELLDEPTH %d", 8000 + w * 10);
        for (int c = 0; c < s.wellCurves; ++c) {
            const double key = 100.0 + 50.0 * c;
            Line(out, "PSEP %.1f", key);
            Line(out, "DELIVERTAB");
            Line(out, "PRSWELLDLV RTEG");
            for (int p = 0; p < 14; ++p)
                Line(out, "    %.1f %.3f", 5000.0 - 300.0 * p, 0.8 * p + 0.01 * c);
        }
        if (w % 3 == 0) {
            Line(out, "RATETIMETAB");
            Line(out, "TIME_MONTHS RTEG_MMPD");
            for (int row = 0; row < 36; ++row)
                Line(out, "%.1f %.3f", row * 3.0, 10.0 - 0.2 * row);
        }
    }
}

void WriteReservoirs(std::string& out, const LargestProjectSize& s)
{
    Line(out, "");
    Line(out, "Comment RESERVOIR Section");
    for (int r = 0; r < s.reservoirs; ++r) {
        Line(out, "");
        Line(out, "RESNAME %s", ReservoirName(r).c_str());
        const double p = 3000.0 + 10.0 * r;
        Line(out, "PRSRES %.1f", p);
        Line(out, "OGIPMMCF %.3f", 50000.0 + 100.0 * r);
        Line(out, "TEMRES %.1f", 180.0 + r % 60);
        Line(out, "SPGGAS %.5f", 0.6 + 0.001 * (r % 50));
        Line(out, "BTUCONT %d", 1000 + r % 100);
        Line(out, "CUMGASTODATE %.3f", 10.0 * r);
        Line(out, "RESXYLOC %.6f 0.950000", 0.05 + 0.9 * r / s.reservoirs);
        Line(out, "GASHCCOMP 0.8800 0.0500 0.0200 0.0100 0.0100 0.0050 0.0030 0.0010 0.0005 0.0005");
        Line(out, "GASIMPCOMP 0.0100 0.0050 0.0%03d 0.0000 0.0 0.0 0.0", r % 100);
        Line(out, "PRMRSVR %.4f 25.00 0.00 1490.0 0.3540 0.00000000 100.00", 1.0 + r % 10);
        Line(out, "WGRRECTAB");
        Line(out, "REC WGRBPMM");
        for (int row = 0; row < 15; ++row)
            Line(out, " %.1f %.3f", row * 6.0, 1.0 + row);
        Line(out, "STANDOFF 50.0");
        Line(out, "TRAPPEDGAS 25.0");
        Line(out, "SWEEPEFF 60.0");
        Line(out, "WTRCMPR 3e-06");
        Line(out, "ROCKCMPR 5e-06");
        Line(out, "VOLDEPTAB");
        Line(out, "VOLUME DEPTH");
        for (int row = 0; row < 30; ++row)
            Line(out, " %.1f %.3f", row * 3.0, 9000.0 + row * 10.0);
        if (r % 4 == 0) {
            Line(out, "HYDRATEDATA 1 8000 8100 9000 5 50 2000 30 1e+07 0.001 2e-05");
            Line(out, "AREADEPTABHYD");
            Line(out, "VOLUME DEPTH");
            for (int row = 0; row < 30; ++row)
                Line(out, " %.1f %.3f", row * 3.0, 8000.0 + row * 5.0);
        }
        switch (r % 5) {
        case 0:
            Line(out, "YIELD %.1f", 5.0 + r % 20);
            Line(out, "OGIPONLY");
            break;
        case 1:
            Line(out, "PCUMTAB");
            Line(out, "PRESSURE CUMGAS");
            for (int row = 0; row < 25; ++row)
                Line(out, " %.1f %.3f", p - row * 100.0, row * 1000.0);
            Line(out, "YIELDTAB");
            Line(out, "PRSRESYLD YIELD");
            for (int row = 0; row < 5; ++row)
                Line(out, "  %.1f %.3f", p - row * 500.0, 20.0 - row * 3.0);
            Line(out, "USEPCUMTAB");
            break;
        case 2:
            Line(out, "PZCUMTAB");
            Line(out, "P/Z CUMGAS P Z");
            for (int row = 0; row < 25; ++row)
                Line(out, " %.1f %.3f %.3f %.6f", p / 0.85 - row * 110.0, row * 1000.0, p - row * 100.0,
                     0.85 + row * 0.004);
            Line(out, "C3YLD 4.50");
            Line(out, "C4YLD 2.20");
            Line(out, "RESSHRINK 0.97");
            Line(out, "USEPZCUMTAB");
            break;
        case 3:
            for (int c = 0; c < 5; ++c) {
                Line(out, "PRESFTP %.1f", 500.0 + 200.0 * c);
                Line(out, "RESDELIVTAB");
                Line(out, "  CUMGAS RATE");
                for (int row = 0; row < 15; ++row)
                    Line(out, " %.1f %.3f", row * 3000.0, 40.0 - row * 2.0 - c);
            }
            Line(out, "YIELD %.1f", 3.0);
            Line(out, "RESDELIV");
            break;
        default:
            Line(out, "RGIPMMCF %.3f", 40000.0 + r);
            Line(out, "PRSABANDON 400");
            Line(out, "SPGCOAL 0.57");
            Line(out, "VLANG 450");
            Line(out, "PLANG 600");
            Line(out, "YIELD 1.0");
            Line(out, "RGIP");
            break;
        }
        if (r % 6 == 0)
            Line(out, "GRPHRES");
    }
}

// The node type the generator gives node n of a level: every type in turn along the level.
int KindAt(int level, int n) { return (level * 7 + n) % 15; }

// The node that takes what node n sends on by its second outlet (a split's diverted gas, removed
// CO2 or liquids, a dew point plant's products), 0-based. Below the last level it is the node's
// own downstream node. A node of the last level has none, so it sends to the next node of its
// level that sends nothing on (a gathering point, transfer, delivery, platform or LNG node): never
// to itself, nor to a node whose gas comes back to it, which would close a loop. Level 0 and node
// -1 (no second outlet) when the level holds no such node.
struct Receiver {
    int level;
    int node;
};

Receiver SecondOutletReceiver(const LargestProjectSize& s, int level, int n)
{
    if (level < s.levels)
        return {level + 1, n};
    for (int step = 1; step < s.nodesPerLevel; ++step) {
        const int m = (n + step) % s.nodesPerLevel;
        switch (KindAt(level, m)) {
        case 0:
        case 3:
        case 4:
        case 8:
        case 10: return {level, m};
        default: break;
        }
    }
    return {0, -1};
}

void WriteEquipment(std::string& out, const LargestProjectSize& s, int level, int n)
{
    const Receiver to = SecondOutletReceiver(s, level, n);
    switch (KindAt(level, n)) {
    case 0: Line(out, "GATHER"); break;
    case 1:
        Line(out, "COMPRESSOR");
        Line(out, "COMPDATA 1 2500 100.0 0.65 0.78 0.82 4.0 800 100 1200 0 10 100 1.0");
        Line(out, "RECYCLETAB");
        Line(out, "TIME VOLUME");
        for (int row = 0; row < 36; ++row)
            Line(out, "  %.1f %.3f", row * 2.0, 1.0 + row * 0.1);
        break;
    case 2:
        Line(out, "PIPELINE");
        Line(out, "PIPEDATA 3 8.071 52800 150 0.0006 80 0.65 500 50 900 0 5 80 1.0 0");
        break;
    case 3: Line(out, "TRANSFER"); break;
    case 4: Line(out, "DELIVERY"); break;
    case 5:
        Line(out, "NGLPLANT 1000 0.5 0.1 0.0 0.0 0.0 %d %d", level, (n + 1) % s.nodesPerLevel);  // a node in use
        Line(out, "PLANTEFFTAB");
        Line(out, "RATE EFF");
        for (int row = 1; row <= 4; ++row)
            Line(out, " %.1f %.5f", row * 50.0, 0.9 - row * 0.05);
        break;
    case 6:
        Line(out, "SPLIT %d %d", to.level, to.node);
        Line(out, "SPLITTAB");
        Line(out, "TIME DIVERTEDVOLUME");
        for (int row = 0; row < 25; ++row)
            Line(out, "  %.3f %.3f", row * 4.0, 5.0 - row * 0.1);
        break;
    case 7:
        Line(out, "DPCONTROL");
        // A dew point record without a product node holds node 0 beside level 0.
        Line(out, "DEWDATA %d %d %d %d 1 10 1150 20 30 40 1080 2 1", level, n, to.level, to.level > 0 ? to.node : 0);
        break;
    case 8: Line(out, "PLATFORM"); break;
    case 9: Line(out, "CO2REMOVAL %d %d %d %d 2.0", level, n, to.level, to.node + 1); break;
    case 10: Line(out, "LNGPLANT"); break;
    case 11: Line(out, "SPLITPRI %d %d 1 1 %d %d 1 1 10.0 0.0", to.level, to.node, level, n); break;
    case 12:
        if (!s.lineLoops) {
            Line(out, "GATHER");
            break;
        }
        Line(out, "LINELOOP");
        if (level < s.levels) {
            Line(out, "BRANCHTO %s", NodeName(level + 1, n).c_str());
            Line(out, "BRANCHTO %s", NodeName(level + 1, (n + 1) % s.nodesPerLevel).c_str());
        }
        break;
    case 13: Line(out, "REFRPLANT %d %d %d %d 1000.0 10.0", level, n, to.level, to.node + 1); break;
    default:
        Line(out, "JUMPER 3 %d %d 6.065 15000 0 0.0006 90 0.65 400 50 900 0 2 20 1.0 0", level,
             (n + 1) % s.nodesPerLevel + 1);
        break;
    }
}

void WriteNetwork(std::string& out, const LargestProjectSize& s)
{
    Line(out, "");
    Line(out, "Comment Network Nodes Section");
    for (int level = 1; level <= s.levels; ++level) {
        Line(out, "");
        Line(out, "GRPLEVEL%d", level);
        for (int n = 0; n < s.nodesPerLevel; ++n) {
            Line(out, "");
            Line(out, "GRPNAME %s", NodeName(level, n).c_str());
            Line(out, "RTEMAXGRP %.3f", 100.0 + n);
            Line(out, "PRIORITYGRP %d", n % 10);
            if (level < s.levels)
                Line(out, "LINKTO %s", NodeName(level + 1, n).c_str());
            else
                Line(out, "LINKTO");
            Line(out, "DOWNTIME%% %.2f", (n % 5) * 1.0);
            Line(out, "NODEXYLOC %.6f %.6f", 0.02 + 0.96 * n / s.nodesPerLevel, 0.05 + 0.8 * level / s.levels);
            WriteEquipment(out, s, level, n);
            Line(out, "INITPRSOUT %.1f", 1000.0 - level * 40.0);
            if (n % 9 == 0)
                Line(out, "SHRINKAGE 0.01");
            if (n % 11 == 0)
                Line(out, "GRPHNODE");
            for (int c = 0; c < s.nodeCurves; ++c) {
                const double key = 200.0 + 100.0 * c;
                Line(out, "PRSOUT %.1f", key);
                Line(out, "PERFORMANCETAB");
                Line(out, "INLETPRS RTEG");
                for (int p = 0; p < 14; ++p)
                    Line(out, " %.1f %.3f", key + 1500.0 - 100.0 * p, 10.0 + 5.0 * p + c);
            }
        }
    }
}

void WriteGeneral(std::string& out, const LargestProjectSize& s)
{
    Line(out, "");
    Line(out, "Comment Misc General Info Section");
    Line(out, "AUTODRILL %s", NodeName(s.levels, 0).c_str());
    for (int entry = 0; entry < 20; ++entry) {
        std::string order = "DRILLINGORDER";
        for (int i = 0; i < 20; ++i)
            order += " " + WellName((entry * 20 + i) % s.wells);
        Line(out, "%s", order.c_str());
    }
    Line(out, "DEMANDTAB");
    Line(out, "ELAPSEDYEARS GASDEMANDMMSCFPD");
    for (int row = 0; row < 25; ++row)
        Line(out, "%.1f %.3f", row * 1.0, 500.0 + row * 10.0);
    Line(out, "END");
}

}  // namespace

std::string MakeLargestProject(const LargestProjectSize& size)
{
    std::string out;
    out.reserve(64u << 20);
    Line(out, "SOURCE Korvane 9/14/2023");
    Line(out, "DATESTART 01/01/2026");
    for (int i = 0; i < 10; ++i)
        Line(out, "TITLE Largest project, title line %d", i + 1);
    Line(out, "TITLEXYLOC 0.050000 0.050000");
    Line(out, "RESVALLOC 1");
    Line(out, "ALLOCATIONTABLE Period NGL ALLOC Fuel Alloc Flare Alloc Sales alloc");
    for (int row = 0; row < 30; ++row)
        Line(out, "%5d %6.4f %6.4f %6.4f", row + 1, 0.1 + row * 0.001, 0.05, 0.01);
    WriteWells(out, size);
    WriteReservoirs(out, size);
    WriteNetwork(out, size);
    WriteGeneral(out, size);
    return out;
}
