#pragma once
// The writers of each section of a project file, beside their readers in the section's file.
#include <string>

void WriteProjectHeader(std::string& out);
void WriteAllocationTable(std::string& out);
void WriteWell(std::string& out, int well);
void WriteReservoir(std::string& out, int reservoir);
void WriteNode(std::string& out, int level, int node);
void WriteGeneralSection(std::string& out);

// The line that starts the general section, the last before END: a file that holds it but no END
// was cut short.
inline constexpr const char* kGeneralSectionLine = "Comment Misc General Info Section";
