#pragma once
// A look at a file before it is read as a project: its kind, its size and its first block. A file
// that plainly is no project (a pipe, a device, a huge file, a binary file, text with no keyword
// at its start) is refused at once, before the project in memory is cleared and before a read
// that could take a long time and much memory.
#include "model/util/file_size_limit.h"

#include <cstddef>
#include <string>

// Bytes of the start of a file looked at for its first line and its keywords.
inline constexpr std::size_t kProjectFirstBlockBytes = 64 * 1024;

// Why `path` cannot be read as a project, as a message for the user; empty when it may be one. A
// file that is missing or cannot be opened is left to the reader, which says so in its own words.
std::string ProjectFileRefusal(const std::string& path);
