/*
 * Turns a seed and a size into a project's text and side files. MakeProject fills one plan through
 * the draw steps, then the writers append each section in file order, all from one RandomDraws
 * stream. Line and IndexedName are the text helpers every section shares. Each step takes its
 * draws from that shared stream, so the order of calls fixes every value the project holds.
 */
#include "tools/project_generator/project_generator.h"

#include "tools/project_generator/project_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace ProjectGenerator {

void Line(std::string& out, const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length the whole line would need, so a line over 1023 characters is
    // cut to what the buffer holds. A negative result appends no text, but the line ending is
    // still written.
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n > 0)
        out.append(buffer, static_cast<std::size_t>(std::min<int>(n, sizeof buffer - 1)));
    out += "\r\n";
}

std::string IndexedName(const char* prefix, int index)
{
    char name[32];
    // index is 0-based and is written from 1 with at least three digits: prefix "R" and index 0
    // give "R001".
    std::snprintf(name, sizeof name, "%s%03d", prefix, index + 1);
    return name;
}

namespace {

void WriteHeader(RandomDraws& draw, const ProjectPlan& plan, std::string& out)
{
    Line(out, "SOURCE Korvane 9/14/2023");
    Line(out, "DATESTART %02d/01/%d", draw.Between(1, 12), draw.Between(2020, 2030));
    Line(out, "TITLE Generated project, seed %llu", static_cast<unsigned long long>(plan.seed));
    Line(out, "TITLEXYLOC 0.050000 0.050000");
    if (draw.Chance(0.3)) {
        const int rows = draw.Between(1, 30);
        Line(out, "RESVALLOC 1");
        Line(out, "ALLOCATIONTABLE Period NGL ALLOC Fuel Alloc Flare Alloc Sales alloc");
        for (int row = 0; row < rows; ++row)
            Line(out, "%5d %6.4f %6.4f %6.4f", row + 1, draw.Uniform(0.0, 0.2), draw.Uniform(0.0, 0.1),
                 draw.Uniform(0.0, 0.02));
    }
}

}  // namespace

GeneratedProject MakeProject(std::uint64_t seed, Size size)
{
    RandomDraws draw(seed);
    ProjectPlan plan;
    plan.seed = seed;
    plan.size = size;
    // The wells are placed on the drawn network shape, and the node kinds need the placed wells.
    // Moving any of these calls also shifts every later draw, so the same seed would give a
    // different project.
    DrawNetworkShape(draw, plan);
    DrawReservoirs(draw, plan);
    DrawWells(draw, plan);
    DrawNodeKinds(draw, plan);
    GeneratedProject project;
    // Only a capacity hint: 8 MiB for a large project, 64 KiB otherwise.
    project.text.reserve(size == Size::Large ? (8u << 20) : (64u << 10));
    WriteHeader(draw, plan, project.text);
    WriteWells(draw, plan, project);
    WriteReservoirs(draw, plan, project.text);
    WriteNetwork(draw, plan, project.text);
    WriteGeneral(draw, plan, project.text);
    return project;
}

}  // namespace ProjectGenerator
