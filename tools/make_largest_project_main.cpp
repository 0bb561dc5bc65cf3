// Writes the largest project the model blocks hold to the file named on the command line: a project
// that can be forecast, or with --line-loops one that holds line loops as well, which can be read
// and written but not stepped (their lines never meet again).
#include "tools/make_largest_project.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    LargestProjectSize size;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--line-loops")
            size.lineLoops = true;
        else
            files.emplace_back(argv[i]);
    }
    if (files.size() != 1) {
        std::fprintf(stderr, "usage: make_largest_project [--line-loops] <file.pro>\n");
        return 2;
    }
    const std::string text = MakeLargestProject(size);
    std::ofstream out(files.front(), std::ios::binary);
    out << text;
    return out ? 0 : 1;
}
