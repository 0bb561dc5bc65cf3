/*
 * Renames the wells' lift tables for a project written into another folder: each name is found as
 * a file the way the reader finds it, then named relative to the new folder. LiftTableNamesFor
 * rewrites the global names in place when built and copies the saved ones back when it goes,
 * unless keep() makes the new folder theirs.
 */
#include "model/files/lift_table_names.h"

#include "model/store/capacities.h"
#include "model/store/data_store.h"
#include "model/store/model_state.h"
#include "platform/file_system.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The lift table a well's relative name reaches as the project's reader reaches it: from the
// project's folder, then as it stands. Empty when neither holds a file.
std::filesystem::path LiftTableFound(const std::string& name, const std::string& projectFolder)
{
    std::error_code error;
    const std::string native = NativePath(name);
    // The project's folder is tried before the name as it stands; an error from is_regular_file
    // counts as no file.
    if (!projectFolder.empty() && std::filesystem::is_regular_file(projectFolder + native, error))
        return std::filesystem::absolute(projectFolder + native, error);
    if (std::filesystem::is_regular_file(native, error))
        return std::filesystem::absolute(native, error);
    return {};
}

}  // namespace

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    // "proj/a.prj" gives "proj/"; the slash is kept so that a name can be appended to the folder
    // as it is.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string LiftTableNameFrom(const std::string& name, const std::string& projectFolder, const std::string& newFolder)
{
    const std::string native = NativePath(name);
    // Whole paths and empty names are returned unchanged.
    if (native.empty() || native.front() == '/')
        return name;
    std::error_code error;
    const std::filesystem::path found = LiftTableFound(name, projectFolder);
    if (found.empty())
        return name;
    const std::filesystem::path target = std::filesystem::weakly_canonical(found, error);
    if (error)
        return name;
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(newFolder.empty() ? "." : newFolder, error), error);
    // Without a usable new folder, the table's whole path is the only name that still reaches it.
    if (error)
        return target.string();
    const std::filesystem::path fromNew = folder / native;
    // A name that already reaches the same file from the new folder keeps its text byte for byte.
    if (std::filesystem::equivalent(fromNew, target, error))
        return name;
    const std::filesystem::path relative = target.lexically_relative(folder);
    // A target of /data/vfp/t.vfp from the folder /data/run gives ../vfp/t.vfp; an empty result
    // falls back to the whole path.
    return relative.empty() ? target.string() : relative.generic_string();
}

LiftTableNamesFor::LiftTableNamesFor(const std::string& newFolder) : m_newFolder(newFolder)
{
    // Only wells within kMaxWells are saved and rewritten; empty names stay empty.
    const int wells = std::clamp(g_WellCount, 0, kMaxWells);
    m_names.assign(g_WellVfpFileNames, g_WellVfpFileNames + wells);
    for (int w = 0; w < wells; ++w)
        if (!g_WellVfpFileNames[w].empty())
            g_WellVfpFileNames[w] = LiftTableNameFrom(g_WellVfpFileNames[w], g_LiftTableNamesFolder, newFolder);
}

LiftTableNamesFor::~LiftTableNamesFor()
{
    if (!m_kept)
        std::copy(m_names.begin(), m_names.end(), g_WellVfpFileNames);
}

void LiftTableNamesFor::keep()
{
    m_kept = true;
    // Later rewrites then take the new folder as the project's folder.
    g_LiftTableNamesFolder = m_newFolder;
}
