#pragma once
// "Dump All Results to Importable Files" (command 204): the standard text report of every well,
// every node (level by level, into one file) and every reservoir, written into the work folder.
// The reports themselves come from the text report generator, which registers itself here; until
// it does, the command stays greyed.
#include <functional>
#include <string>
#include <utility>
#include <vector>

enum class DumpSubject { Wells = 0, Nodes = 1, Reservoirs = 2 };

struct TextReportRequest {
    std::string path;  // the file to create
    DumpSubject subject = DumpSubject::Wells;
    int level = 0;           // the node level (nodes only)
    std::vector<int> items;  // every item of the subject, in order
    bool dumpMode = true;    // the importable form of the result dumps and the IPR export
};

// What writing one report came to: whether its file was written, and what kept the run log it read
// from giving every step written (empty when nothing did: the report then holds the whole run). A
// writer that only knows whether its file was written gives that alone.
struct DumpFileWritten {
    DumpFileWritten(bool fileWritten) : written(fileWritten) {}
    DumpFileWritten(bool fileWritten, std::string damage) : written(fileWritten), logDamage(std::move(damage)) {}
    bool written = false;
    std::string logDamage;
};

// Writes one report.
using TextReportWriter = std::function<DumpFileWritten(const TextReportRequest& request)>;
void SetTextReportWriter(TextReportWriter writer);
bool TextReportWriterInstalled();

inline constexpr const char* WellsDumpName = "wells.txt";
inline constexpr const char* NodesDumpName = "nodes.txt";
inline constexpr const char* ReservoirsDumpName = "reservoirs.txt";

// Writes the three dumps into `folder` (ending in '/'), telling the user the outcome. nodes.txt
// holds every level of the network that holds nodes, an empty level between them passed over;
// levels after the first written go to a scratch file "nodes<previous level>.txt" in the folder,
// are appended to nodes.txt and deleted. Returns true, after saying so, only when every file was
// written whole; a dump that stops part way says which file failed and never reports success, nor
// does one whose report came from a damaged or short run log (it names that file and the log).
bool DumpResults(const std::string& folder);
