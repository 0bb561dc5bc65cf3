#pragma once
// Valid projects drawn from a seed, for checking that what every forecast keeps holds whatever the
// project: reservoirs, wells and nodes of every kind the project file holds, mixed by chance, with
// pressures, rates and equipment sized so that the network solves. The same seed and size give the
// same bytes on every run and every machine (the draws use no library distribution).
#include <cstdint>
#include <string>
#include <vector>

namespace ProjectGenerator {

enum class Size { Small, Medium, Large };

// A file the project names beside it, such as a well's lift table.
struct SideFile {
    std::string name;  // the name the project gives it, a plain file name
    std::string text;
};

struct GeneratedProject {
    std::string text;  // the project file
    std::vector<SideFile> sideFiles;
};

GeneratedProject MakeProject(std::uint64_t seed, Size size);

// The seed of the large project the benchmarks time, so that each measures the same project.
inline constexpr std::uint64_t kBenchmarkSeed = 1;

// Writes the project to path and each side file beside it; false when any file could not be written.
bool WriteProject(const GeneratedProject& project, const std::string& path);

// "small", "medium" or "large"; false for any other word.
bool ParseSize(const std::string& word, Size& size);

}  // namespace ProjectGenerator
