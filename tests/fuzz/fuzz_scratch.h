#pragma once
// The scratch folder of one fuzzing process, under the system's temporary folder: inputs are
// written there as files, and it holds the files an input may name (an INCLUDE file, a lift
// table), so that INCLUDE and lift-table lines reach a reader rather than a missing file. It is
// removed with everything in it when the process exits; folders that processes which died left
// (a crash ends libFuzzer without its exit handlers) are removed when the next one starts.
#include <string>
#include <string_view>

// The folder, made on first use; ends in '/'.
const std::string& FuzzScratchFolder();

// Writes `bytes` over `path` in place (the file is kept open from one input to the next, so an
// input costs no file creation).
void RewriteScratchFile(const std::string& path, std::string_view bytes);
