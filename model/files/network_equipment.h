#pragma once
// A node's equipment records (compressor, pipeline, jumper, split, NGL and liquids plants,
// dew-point control, CO2 removal, line loop): their writer. Their keywords' readers stand beside
// it in network_equipment.cpp and are named in keyword_readers.h.
#include <string>

// The equipment lines of node (level, node): its type keyword, its record's data and tables.
void WriteEquipment(std::string& out, int level, int node);
