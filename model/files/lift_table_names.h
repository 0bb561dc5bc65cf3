#pragma once
// A well's lift table may be named relative to the project's folder. A project written into
// another folder (Save As, a restart file) names each such table relative to its new folder, so
// that the file it names is the file the well was read with.
#include <string>
#include <vector>

// The folder of a file's path, ending in '/'; empty for a bare name (the working folder).
std::string FolderOf(const std::string& path);

// `name` as a project in `newFolder` names the lift table that `name` reaches from a project in
// `projectFolder` (as the reader reaches it: as it stands, then from the project's folder):
// relative to `newFolder`, or the table's whole path when the two folders have none in common.
// Names that reach the same table from `newFolder` already, whole paths and names of no file are
// returned as they are.
std::string LiftTableNameFrom(const std::string& name, const std::string& projectFolder, const std::string& newFolder);

// The wells' lift-table names (read from g_LiftTableNamesFolder) as a project written into
// `newFolder` needs them, put back when
// the object goes unless keep() was called (the project now stands in that folder).
class LiftTableNamesFor {
public:
    explicit LiftTableNamesFor(const std::string& newFolder);
    ~LiftTableNamesFor();
    LiftTableNamesFor(const LiftTableNamesFor&) = delete;
    LiftTableNamesFor& operator=(const LiftTableNamesFor&) = delete;
    // The names stay as written, and their folder is `newFolder`.
    void keep();

private:
    std::string m_newFolder;
    std::vector<std::string> m_names;  // as they were
    bool m_kept = false;
};
