#pragma once
// Reading a lift table (vertical flow performance) file into a well's VfpTable.
#include "model/store/vfp_table.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Takes a refused line of a lift table: "line 7 of lift.vfp: QGAS 1 nan 3 (the lift table of well W1 is
// not taken)".
using VfpRefusal = std::function<void(const std::string&)>;

// Reads `fileName` (a '\' in it is taken as '/'; a relative name is looked for in `folder` first,
// then as it stands) into the lift table of `well`. 0 when the file could not be opened (the well
// then has no table, after "VFP Target filename %s does not exist, please check this file"); 1
// otherwise, the well having no table when the data did not make one ("the data inside your VFP
// file does not match the correct format"). A file holding a number that is not finite or too large
// to hold ("nan", "inf", "1e39") gives no table either: its lines go to `refuse`, or, without one,
// to a "Data Input Error" box.
int ReadVfpFile(std::string_view fileName, int well, std::string_view folder = {}, const VfpRefusal& refuse = {});

// Parses the text of a lift-table file into `table` (zero-filled by the caller). True when the
// table has every axis its rate kind needs and no number it cannot use; those lines ("7: QGAS 1 nan",
// by number and text) go to `refused` when it is given.
bool ParseVfpText(std::string_view text, VfpTable& table, std::vector<std::string>* refused = nullptr);
