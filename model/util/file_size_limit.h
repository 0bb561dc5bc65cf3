#pragma once
// The most bytes the program reads of any file that belongs to a project: the project file, the
// files its INCLUDE lines name, its lift-table files and imported curve files. A larger file is
// refused at once, before it is read, so a damaged or wrong file can neither fill the memory nor
// keep the program reading for minutes.
#include <cstddef>

// Bytes far beyond the largest project the store can hold (about 26 MB: 300 wells, 19 levels of
// 300 nodes, with their curves and tables).
inline constexpr std::size_t kProjectFileSizeLimit = std::size_t(256) << 20;

// Why such a file was not read, for the user.
inline constexpr const char* kFileTooLargeReason = "it is larger than the 256 MB a file of a project may hold";
static_assert(kProjectFileSizeLimit == std::size_t(256) << 20, "kFileTooLargeReason names the limit");
