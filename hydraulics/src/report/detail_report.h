// The detail report: the step-by-step record of one pressure traverse, as a fixed-width text table
// for printing or as comma-separated values for a spreadsheet. Every line ends in CR LF.
#pragma once
#include "tavik.h"

#include <cstdio>
#include <string>

namespace tavik {

// The pieces printDetailData writes, by mode number.
enum DetailMode : int32_t {
    kDetailDefinitions = 1,
    kDetailBlock = 2,
    kDetailTextHeader = 3,
    kDetailTextRow = 4,
    kDetailCsvHeader = 5,
    kDetailCsvRow = 7,
};

// One report point, in the order of printDetailData's arguments (the report's column names).
struct DetailPoint {
    double Qo = 0.0, Qg = 0.0, Qw = 0.0, Ql = 0.0;
    double posmd = 0.0, postvd = 0.0, prs = 0.0, temp = 0.0;
    double TtlGOR = 0.0, liftgas = 0.0;
    double viso = 0.0, visl = 0.0, visg = 0.0, surftn = 0.0, z = 0.0;
    double rhol = 0.0, rhog = 0.0, fvf = 0.0, Pbub = 0.0, liqhold = 0.0;
    double vs_l = 0.0, vs_g = 0.0, VGMinL = 0.0, VGact = 0.0, QGMinL = 0.0, re = 0.0;
    double fgrad = 0.0, sgrad = 0.0, agrad = 0.0, step = 0.0;
    std::string code;    // correlation code
    std::string regime;  // flow-regime name
};

// Writes the piece of `mode` to `file` (modes 6 and above 7 write nothing). `hs` may be null only
// for the modes that do not read it (1 and 5); otherwise nothing is written and the result is 1.
// The result is 0 when the mode was handled.
int32_t writeDetailPiece(const HydraulicsStructure* hs, std::FILE* file, int32_t mode, const DetailPoint& point);

// Point `i` of a result record as a report point; `step` is the measured length of its step.
// The total GOR is the point's gas rate over its oil rate in scf/stb (1.0 without oil).
DetailPoint detailPointOf(const MPOStructure& mpo, int i, double step);

// The row of point `i` in the open detail file (the CSV or the text layout by the file's name);
// nothing while none is open.
void writeDetailRow(const HydraulicsStructure& hs, const MPOStructure& mpo, int i, double step);

}  // namespace tavik
