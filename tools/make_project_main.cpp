// Writes a valid project drawn from a seed, with any lift-table file it names beside it:
//   make_project --seed N [--size small|medium|large] --out FILE
#include "tools/project_generator/project_generator.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: make_project --seed N [--size small|medium|large] --out FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::uint64_t seed = 0;
    bool seedGiven = false;
    ProjectGenerator::Size size = ProjectGenerator::Size::Small;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option(argv[i]);
        if (i + 1 >= argc)
            return Usage();
        const std::string value(argv[++i]);
        if (option == "--seed") {
            char* end = nullptr;
            seed = std::strtoull(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0')
                return Usage();
            seedGiven = true;
        } else if (option == "--size") {
            if (!ProjectGenerator::ParseSize(value, size))
                return Usage();
        } else if (option == "--out") {
            out = value;
        } else {
            return Usage();
        }
    }
    if (!seedGiven || out.empty())
        return Usage();
    if (!ProjectGenerator::WriteProject(ProjectGenerator::MakeProject(seed, size), out)) {
        std::fprintf(stderr, "make_project: could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
