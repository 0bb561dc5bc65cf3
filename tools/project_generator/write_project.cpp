/*
 * Writes a generated project to disk: the main text goes to the given path, and each side file
 * goes beside it under its own name. It also maps the words small, medium and large to a Size.
 */
#include "tools/project_generator/project_generator.h"

#include <filesystem>
#include <fstream>

namespace ProjectGenerator {

namespace {

bool WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // The check comes after close, so a failure to flush shows in the result.
    return static_cast<bool>(out);
}

}  // namespace

bool WriteProject(const GeneratedProject& project, const std::string& path)
{
    const std::filesystem::path file(path);
    bool written = WriteText(file, project.text);
    for (const SideFile& side : project.sideFiles)
        written = WriteText(file.parent_path() / side.name, side.text) && written;
    return written;
}

bool ParseSize(const std::string& word, Size& size)
{
    if (word == "small")
        size = Size::Small;
    else if (word == "medium")
        size = Size::Medium;
    else if (word == "large")
        size = Size::Large;
    else
        return false;
    return true;
}

}  // namespace ProjectGenerator
