#pragma once
// A node's equipment records (compressor, pipeline, jumper, split, NGL and liquids plants,
// dew-point control, CO2 removal, line loop): the reader of their keywords and their writer.
#include <string>

struct ReaderState;

// Reads an equipment keyword (a type line, a record's data line or table) into the current node's
// record; false when `keyword` is none of them.
bool ReadEquipmentKeyword(ReaderState& state, int keyword);

// The equipment lines of node (level, node): its type keyword, its record's data and tables.
void WriteEquipment(std::string& out, int level, int node);
