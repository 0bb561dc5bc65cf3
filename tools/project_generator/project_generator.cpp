#include "tools/project_generator/project_generator.h"

#include "tools/project_generator/random_draws.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace ProjectGenerator {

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

struct Counts {
    int wells;
    int reservoirs;
    int gatheringNodes;
};

Counts CountsFor(RandomDraws& draw, Size size)
{
    switch (size) {
    case Size::Small: return {draw.Between(3, 8), draw.Between(2, 4), draw.Between(1, 3)};
    case Size::Medium: return {draw.Between(20, 40), draw.Between(8, 15), draw.Between(4, 8)};
    case Size::Large: break;
    }
    return {draw.Between(250, 300), draw.Between(80, 120), draw.Between(30, 50)};
}

std::string Name(const char* prefix, int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%03d", prefix, index + 1);
    return name;
}

}  // namespace

GeneratedProject MakeProject(std::uint64_t seed, Size size)
{
    RandomDraws draw(seed);
    const Counts counts = CountsFor(draw, size);
    GeneratedProject project;
    std::string& out = project.text;
    Line(out, "SOURCE Korvane 9/14/2023");
    Line(out, "DATESTART 01/01/2026");
    Line(out, "TITLE Generated project, seed %llu", static_cast<unsigned long long>(seed));
    Line(out, "TITLEXYLOC 0.050000 0.050000");
    for (int w = 0; w < counts.wells; ++w) {
        Line(out, "");
        Line(out, "WELLNAME %s", Name("W", w).c_str());
        Line(out, "ASGNRES %s", Name("R", w % counts.reservoirs).c_str());
        Line(out, "LINKTO %s", Name("G", w % counts.gatheringNodes).c_str());
        Line(out, "RTEMAXWELL %.1f", draw.Uniform(3.0, 20.0));
        Line(out, "PRSSEPINIT %.1f", draw.Uniform(500.0, 700.0));
        Line(out, "USECNDATA");
        Line(out, "CFACTOR %.5f", draw.Uniform(0.0008, 0.002));
        Line(out, "NFACTOR %.3f", draw.Uniform(0.75, 0.9));
        Line(out, "WELLDEPTH %d", draw.Between(6000, 12000));
        Line(out, "WELLXYLOC %.6f 0.900000", 0.05 + 0.9 * w / counts.wells);
    }
    Line(out, "");
    for (int r = 0; r < counts.reservoirs; ++r) {
        Line(out, "");
        Line(out, "RESNAME %s", Name("R", r).c_str());
        Line(out, "PRSRES %.1f", draw.Uniform(2500.0, 4500.0));
        Line(out, "OGIPMMCF %.1f", draw.Uniform(50000.0, 300000.0));
        Line(out, "TEMRES %.1f", draw.Uniform(150.0, 250.0));
        Line(out, "SPGGAS %.4f", draw.Uniform(0.58, 0.7));
        Line(out, "YIELD %.2f", draw.Uniform(0.0, 30.0));
        Line(out, "OGIPONLY");
        Line(out, "RESXYLOC %.6f 0.950000", 0.05 + 0.9 * r / counts.reservoirs);
    }
    Line(out, "");
    Line(out, "GRPLEVEL1");
    for (int g = 0; g < counts.gatheringNodes; ++g) {
        Line(out, "");
        Line(out, "GRPNAME %s", Name("G", g).c_str());
        Line(out, "RTEMAXGRP 1000");
        Line(out, "LINKTO D001");
        Line(out, "GATHER");
        Line(out, "NODEXYLOC %.6f 0.500000", 0.05 + 0.9 * g / counts.gatheringNodes);
        Line(out, "INITPRSOUT 500");
    }
    Line(out, "");
    Line(out, "GRPLEVEL2");
    Line(out, "GRPNAME D001");
    Line(out, "RTEMAXGRP 10000");
    Line(out, "LINKTO");
    Line(out, "DELIVERY");
    Line(out, "NODEXYLOC 0.500000 0.100000");
    Line(out, "INITPRSOUT 400");
    Line(out, "END");
    return project;
}

}  // namespace ProjectGenerator
