#include "report/detail_report.h"

#include "correlations/correlation_dispatch.h"
#include "report/detail_file.h"
#include "survey/gould_flow_map.h"

#include <cstdarg>
#include <cstring>
#include <string>

namespace tavik {

namespace {

// printf into a string of exactly the needed length: a value of any size never overruns.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatted(const char* format, ...)
{
    char small[512];
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string text;
    if (n < 0) {
        va_end(again);
        return text;
    }
    if (static_cast<size_t>(n) < sizeof small) {
        text.assign(small, static_cast<size_t>(n));
    } else {
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<size_t>(n));
    }
    va_end(again);
    return text;
}

// A number in a text-table field of `width` columns. A value too wide for its fixed-point form is
// written in exponent form with as many digits as fit, and one that cannot fit at all fills the
// field with '*': the row keeps its width, so the columns stay aligned.
void appendField(std::string& line, double value, int width, int decimals)
{
    char field[64];
    int n = std::snprintf(field, sizeof field, "%*.*f", width, decimals, value);
    for (int digits = width - 5; (n < 0 || n > width) && digits >= 1; --digits)
        n = std::snprintf(field, sizeof field, "%*.*g", width, digits, value);
    if (n < 0 || n > width)
        line.append(static_cast<size_t>(width), '*');
    else
        line.append(field, static_cast<size_t>(n));
}

// A text in a text-table field, right-aligned and cut to the field.
void appendText(std::string& line, const std::string& text, int width)
{
    const std::string value = text.substr(0, static_cast<size_t>(width));
    line.append(static_cast<size_t>(width) - value.size(), ' ');
    line += value;
}

void write(std::FILE* file, const std::string& piece) { std::fwrite(piece.data(), 1, piece.size(), file); }

constexpr const char* kDefinitions[] = {
    "Variable  Definition\r\n\r\n\r\n",
    "POSIT    Measured Length from surface (ft) or outlet\r\n",
    "PSIG     Pressure (psig)\r\n",
    "DEGF     Temperature (F)\r\n",
    "SOLG     Soln Gas Oil Ratio (scf/stb)\r\n",
    "VISL     Liquid Viscosity (cp)\r\n",
    "VISG     Gas Viscosity (cp)\r\n",
    "SURFL    Surface Tension (dynes/cm)\r\n",
    "Z        Gas Compressibilty Factor\r\n",
    "RHOL     Liquid Density (lbs/cuft)\r\n",
    "RHOG     Gas Density (lbs/cuft)\r\n",
    "FVF      Formation Volume Factor\r\n",
    "LAMBDA   No Slip Liquid Holdup (Vol. Fraction)\r\n",
    "RL       Liquid Holdup with Phase Slipage (Vol. Fraction)\r\n",
    "VSL      Superficial  Liquid Velocity (ft/sec)\r\n",
    "VSG      Superficial Gas Velocity (ft/sec)\r\n",
    "VGLift   Minimum Lifting Velocity (ft/sec)\r\n",
    "RE       Reynolds Number\r\n",
    "FRGRAD   Friction Gradient (psi/ft)\r\n",
    "SHGRAD   Elevation Gradient (psi/ft)\r\n",
    "ACCLGR   Acceleration Gradient (psi/ft)\r\n",
    "DELTAL   Measured Pressure Gradient Integration (ft)\r\n\r\n\r\n",
};

constexpr const char* kTextColumnNames[] = {
    "   posmd  postvd     prs    temp",
    "      Qo      Qg      Qw      Ql",
    "   TtlGOR   TltGLR  liftgas    viso",
    "    visl    visg  surftn       z ",
    "    rhol    rhog     fvf    Pbub",
    " liqhold     vs_l    vs_g   VGact  VGMinL  VGdiff  QGMinL      re",
    "     fgrad    sgrad    agrad    step  Corr   flow  Gould",
    "\r\n",
};

constexpr const char* kTextUnits[] = {
    "      ft      ft    psia    degf",
    "  stbo/d  mscf/d    bwpd     bpd",
    "  scf/stb  scf/stb   mscf/d      cp",
    "      cp      cp   dy/cm     n/a ",
    "   #/ft3   #/ft3 RVB/stb    psia",
    "    frac   ft/sec  ft/sec  ft/sec  ft/sec  ft/sec  mscfpd     n/a",
    "    psi/ft   psi/ft   psi/ft      ft  name  regim  RegCd\r\n",
};

constexpr const char* kTextDashes[] = {
    "    ----    ----    ----    ----",
    "  ------  ------    ----    ----",
    "  -------   ------  -------    ----",
    "    ----    ----   -----   -----",
    "    -----   ----- ------- -------",
    "    ----   ------  ------  ------  ------  ------  ------  -------",
    "   ------   ------   ------  ------ -----  ------  ----",
    "\r\n",
};

constexpr const char* kCsvHeader[] = {
    "RteInx,SensInx,posmd,postvd,prs,temp,",
    "Qo,Qg,Qw,Ql,",
    "TtlGOR,TltGLR,liftgas,viso,",
    "visl,visg,surftn,z,",
    "rhol,rhog,fvf,Pbub,",
    "liqhold,vs_l,vs_g,VGact,VGMinL,VGdiff,QGMinL,re,",
    "fgrad,sgrad,agrad,step,Corr,flow,Gould",
    "\r\n",
};

template <size_t N>
void writeAll(std::FILE* file, const char* const (&pieces)[N])
{
    for (const char* piece : pieces)
        writeStringToFile(file, piece);
}

// Injectors report friction against the flow.
double printedFriction(const HydraulicsStructure& hs, double fgrad)
{
    return hs.PrimaryPhase >= TAVIK_LIQUID_INJECTOR ? -fgrad : fgrad;
}

// The total gas-liquid ratio of a row; 99999 without liquid.
double totalGlr(const DetailPoint& p)
{
    const double liquid = p.Qo + p.Qw;
    return liquid == 0.0 ? 99999.0 : (1.0 - p.Qw / liquid) * p.TtlGOR;
}

double gouldCode(const DetailPoint& p) { return gouldFlowMapCode(p.vs_g, p.vs_l); }

void writeTextHeader(const HydraulicsStructure& hs, std::FILE* file)
{
    writeStringToFile(file, "\f");
    writeStringToFile(file, "Pressure Gradient and PVT Detail report\r\n");
    if (hs.OtherFlags[0] == 19)
        writeStringToFile(file, "Approximate Solution rate details\r\n");
    else
        write(file,
              formatted("Rate index Item = %d,  Sensitivity Index Item = %d \r\n", hs.OtherFlags[0] + 1,
                        hs.OtherFlags[1] + 1));
    writeAll(file, kTextColumnNames);
    writeAll(file, kTextUnits);
    writeAll(file, kTextDashes);
}

void writeBlock(const HydraulicsStructure& hs, std::FILE* file, const DetailPoint& p)
{
    write(file, formatted("  OilRte:%9.0f  GasRte:%9.0f  WtrRte:%9.0f  LqdRte:%9.0f\r\n", p.Qo, p.Qg, p.Qw, p.Ql));
    write(file,
          formatted("  Meslen:%9.0f  TVDlen:%9.0f  Prs...:%9.0f  TmpF..:%9.0f\r\n", p.posmd, p.postvd, p.prs, p.temp));
    write(file, formatted("  GORsol:%9.0f  LiftGas:%9.0f  ViscO.:%9.0f  \r\n", p.TtlGOR, p.liftgas, p.viso));
    write(file,
          formatted("  VisLqd:%9.1f  VisGas:%9.3f  SURFL.:%9.1f  Z.....:%9.3f\r\n", p.visl, p.visg, p.surftn, p.z));
    write(file,
          formatted("  RhoLqd:%9.1f  RhoGas:%9.1f  FVF...:%9.3f  LHldUp:%9.3f\r\n", p.rhol, p.rhog, p.fvf, p.liqhold));
    write(file,
          formatted("  hl....:%9.3f  VelSL.:%9.3f  VelSG.:%9.3f  VelLift: %9.3f   RE....:%9.2g\r\n", p.liqhold, p.vs_l,
                    p.vs_g, p.VGMinL, p.re));
    write(file,
          formatted("  FrGrad:%9.2g  HSGrad:%9.2g  AccGrd:%9.2g  LenDlt:%9.0f\r\n", printedFriction(hs, p.fgrad),
                    p.sgrad, p.agrad, p.step));
    writeStringToFile(file, "\r\n\r\n\r\n");
}

// One fixed-width line of 284 characters and CR LF, whatever the values.
void writeTextRow(const HydraulicsStructure& hs, std::FILE* file, const DetailPoint& p)
{
    const double liftgas = hs.gaslft_opt == 0 ? 0.0 : p.liftgas;
    std::string line;
    line.reserve(300);
    for (double v : {p.posmd, p.postvd, p.prs, p.temp, p.Qo, p.Qg, p.Qw, p.Ql})
        appendField(line, v, 8, 1);
    for (double v : {p.TtlGOR, totalGlr(p), liftgas})
        appendField(line, v, 9, 0);
    appendField(line, p.viso, 8, 1);
    appendField(line, p.visl, 8, 1);
    appendField(line, p.visg, 8, 4);
    appendField(line, p.surftn, 8, 1);
    appendField(line, p.z, 8, 3);
    line += ' ';
    appendField(line, p.rhol, 8, 1);
    appendField(line, p.rhog, 8, 3);
    appendField(line, p.fvf, 8, 3);
    appendField(line, p.Pbub, 8, 0);
    appendField(line, p.liqhold, 8, 4);
    line += ' ';
    for (double v : {p.vs_l, p.vs_g, p.VGact, p.VGMinL})
        appendField(line, v, 8, 3);
    appendField(line, p.VGact - p.VGMinL, 8, 1);
    appendField(line, p.QGMinL, 8, 1);
    appendField(line, p.re, 9, 0);
    for (double v : {printedFriction(hs, p.fgrad), p.sgrad, p.agrad}) {
        line += ' ';
        appendField(line, v, 8, 5);
    }
    appendField(line, p.step, 8, 0);
    appendText(line, p.code, 6);
    appendText(line, p.regime, 7);
    appendField(line, gouldCode(p), 6, 0);
    line += "\r\n";
    write(file, line);
}

void writeCsvRow(const HydraulicsStructure& hs, std::FILE* file, const DetailPoint& p)
{
    // The lift gas enters at the first injection point: none is carried at or below it.
    const bool liftHere = hs.gaslft_opt != 0 && !(hs.gaslft_opt == 1 && p.posmd >= hs.glinjMdep[0]);
    const double liftgas = liftHere ? p.liftgas : 0.0;
    std::string line;
    line += formatted("%d,%d,%.1f,%.1f,%.1f,%.1f,", hs.OtherFlags[0] + 1, hs.OtherFlags[1] + 1, p.posmd, p.postvd,
                      p.prs, p.temp);
    line += formatted("%.1f,%.1f,%.1f,%.1f,", p.Qo, p.Qg, p.Qw, p.Ql);
    line += formatted("%.0f,%.0f,%.0f,%.1f,", p.TtlGOR, totalGlr(p), liftgas, p.viso);
    line += formatted("%.1f,%.4f,%.1f,%.3f,", p.visl, p.visg, p.surftn, p.z);
    line += formatted("%.1f,%.3f,%.3f,%.0f,%.4f,", p.rhol, p.rhog, p.fvf, p.Pbub, p.liqhold);
    line += formatted("%.3f,%.3f,%.3f,%.3f,%.1f,%.1f,%.2g,", p.vs_l, p.vs_g, p.VGact, p.VGMinL, p.VGact - p.VGMinL,
                      p.QGMinL, p.re);
    line +=
        formatted("%.5f,%.5f,%.5f,%.0f,%s,", printedFriction(hs, p.fgrad), p.sgrad, p.agrad, p.step, p.code.c_str());
    line += formatted("%s,%.0f\r\n", p.regime.c_str(), gouldCode(p));
    write(file, line);
}

}  // namespace

int32_t writeDetailPiece(const HydraulicsStructure* hs, std::FILE* file, int32_t mode, const DetailPoint& point)
{
    const bool needsRecord =
        mode == kDetailBlock || mode == kDetailTextHeader || mode == kDetailTextRow || mode == kDetailCsvRow;
    if (!file || (needsRecord && !hs))
        return 1;
    switch (mode) {
    case kDetailDefinitions: writeAll(file, kDefinitions); break;
    case kDetailBlock: writeBlock(*hs, file, point); break;
    case kDetailTextHeader: writeTextHeader(*hs, file); break;
    case kDetailTextRow: writeTextRow(*hs, file, point); break;
    case kDetailCsvHeader: writeAll(file, kCsvHeader); break;
    case kDetailCsvRow: writeCsvRow(*hs, file, point); break;
    default: break;
    }
    return 0;
}

DetailPoint detailPointOf(const MPOStructure& mpo, int i, double step)
{
    const auto& c = mpo.column;
    DetailPoint p;
    p.Qo = c[TAVIK_COL_QO][i];
    p.Qg = c[TAVIK_COL_QG][i];
    p.Qw = c[TAVIK_COL_QW][i];
    p.Ql = c[TAVIK_COL_QL][i];
    p.posmd = c[TAVIK_COL_POSMD][i];
    p.postvd = c[TAVIK_COL_POSTVD][i];
    p.prs = c[TAVIK_COL_PRS][i];
    p.temp = c[TAVIK_COL_TEMP][i];
    // Qg is in Mscf/d: the ratio is printed in scf/stb.
    p.TtlGOR = p.Qo > 0.0 ? 1000.0 * p.Qg / p.Qo : 1.0;
    p.liftgas = c[TAVIK_COL_LIFTGAS][i];
    p.viso = c[TAVIK_COL_VISO][i];
    p.visl = c[TAVIK_COL_VISL][i];
    p.visg = c[TAVIK_COL_VISG][i];
    p.surftn = c[TAVIK_COL_SURFTN][i];
    p.z = c[TAVIK_COL_Z][i];
    p.rhol = c[TAVIK_COL_RHOL][i];
    p.rhog = c[TAVIK_COL_RHOG][i];
    p.fvf = c[TAVIK_COL_FVF][i];
    p.Pbub = c[TAVIK_COL_PBUB][i];
    p.liqhold = c[TAVIK_COL_LIQHOLD][i];
    p.vs_l = c[TAVIK_COL_VS_L][i];
    p.vs_g = c[TAVIK_COL_VS_G][i];
    p.VGMinL = c[TAVIK_COL_VGMINL][i];
    p.VGact = c[TAVIK_COL_VGACT][i];
    p.QGMinL = c[TAVIK_COL_QGMINL][i];
    p.re = c[TAVIK_COL_RE][i];
    p.fgrad = c[TAVIK_COL_FGRAD][i];
    p.sgrad = c[TAVIK_COL_SGRAD][i];
    p.agrad = c[TAVIK_COL_AGRAD][i];
    p.step = step;
    p.code = correlationCode(mpo.Corr[i]);
    p.regime.assign(mpo.flow[i], strnlen(mpo.flow[i], sizeof mpo.flow[i]));
    return p;
}

void writeDetailRow(const HydraulicsStructure& hs, const MPOStructure& mpo, int i, double step)
{
    if (g_DetailFile)
        writeDetailPiece(&hs, g_DetailFile, g_DetailFileIsCsv ? kDetailCsvRow : kDetailTextRow,
                         detailPointOf(mpo, i, step));
}

}  // namespace tavik
