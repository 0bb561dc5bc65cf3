#pragma once
// Project texts that tests in several folders build on. The small field: well W1 (C and n) on
// reservoir R1, gathered at N1 and delivered at N2, each piece a block of lines that ProjectText
// joins a blank line apart, as a saved project is laid out. A test that needs a variant of a piece
// changes its lines with WithLines where it uses it, so that the difference shows there.
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

inline constexpr const char* kSourceAndStart = "SOURCE Korvane\nDATESTART 01/01/2024\n";

inline constexpr const char* kWellW1 =
    "WELLNAME W1\nASGNRES R1\nLINKTO N1\nRTEMAXWELL 5.0\nPSEP 500.0\nUSECNDATA\nCFACTOR 0.5\nNFACTOR 0.8\n";

inline constexpr const char* kReservoirR1 =
    "RESNAME R1\nPRSRES 3000\nOGIPMMCF 50000\nTEMRES 200\nSPGGAS 0.65\nYIELD 10\nOGIPONLY\n";

inline constexpr const char* kGatherN1 = "GRPLEVEL1\nGRPNAME N1\nRTEMAXGRP 100\nLINKTO N2\nGATHER\nINITPRSOUT 500\n";

inline constexpr const char* kDeliveryN2 = "GRPLEVEL2\nGRPNAME N2\nRTEMAXGRP 100\nLINKTO\nDELIVERY\nINITPRSOUT 400\n";

// The blocks of a project, each followed by a blank line, and the closing END.
inline std::string ProjectText(std::initializer_list<std::string_view> blocks)
{
    std::string text;
    for (std::string_view block : blocks) {
        text += block;
        text += '\n';
    }
    return text + "END\n";
}

// `block` with each of `lines` in place of the block's line of the same keyword (its first word).
// A keyword the block does not hold is a fault of the test, not a line to add quietly.
inline std::string WithLines(std::string_view block, std::initializer_list<std::string_view> lines)
{
    std::string text(block);
    for (std::string_view line : lines) {
        const std::string keyword(line.substr(0, line.find(' ')));
        bool changed = false;
        for (std::size_t at = 0; at < text.size() && !changed;) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            const std::string_view held = std::string_view(text).substr(at, end - at);
            if (held == keyword || held.starts_with(keyword + ' ')) {
                text.replace(at, end - at, line);
                changed = true;
            }
            at = end + 1;
        }
        if (!changed)
            throw std::logic_error("no " + keyword + " line to change in\n" + std::string(block));
    }
    return text;
}

// "a\nb" with every line ended by CR LF, as the files are.
inline std::string CrLf(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The C-n model with its two factors: all that a well needs to be complete, even on no reservoir.
inline constexpr const char* kCnModel = "USECNDATA\nCFACTOR 0.01\nNFACTOR 0.8\n";

// A complete well named `name`, with `more` lines before its model.
inline std::string CnWell(const std::string& name, const std::string& more = "")
{
    return "WELLNAME " + name + "\n" + more + kCnModel;
}

// A complete reservoir of 100 MMscf named `name`, with `more` lines after it.
inline std::string SmallReservoir(const std::string& name, const std::string& more = "")
{
    return "RESNAME " + name + "\nPRSRES 3000\nOGIPMMCF 100\nYIELD 1\n" + more;
}

// A well's tubing model: 2.441-inch tubing 8000 ft long (7900 ft vertical), its pressure drop by
// `correlation` (the TBG2PMETHOD number), and the well's completion.
inline std::string TubingModel(int correlation)
{
    return "USETBGDATA\nTBGID 2.441\nTBGMD 8000\nTBGTVD 7900\nTBGROUGH 0.0006\nTBGWHT 80\nTBG2PMETHOD "
        + std::to_string(correlation) + "\nPRMWELL 1.0000 20.00 0.00 1490.0 0.3540 0.00000000 100.00\n";
}
