#ifndef TAVIK_H
#define TAVIK_H
/*
 * Tavik: multiphase hydraulics library, public interface.
 *
 * Plain C (C99 and later, C++). Every record that crosses the interface has fixed-width fields at
 * fixed byte offsets (little-endian, 8-byte IEEE doubles, 32-bit signed integers) and every
 * reserved byte is a named field, so the layout is the same for any compiler and any caller
 * (C, C++, Python ctypes, .NET). The layouts are pinned below with static assertions.
 *
 * Calling convention: the platform's C convention. Exports are plain C names; the library is
 * linked as libTavik.so.1 and exports exactly the names of its version script.
 *
 * State: what a call leaves for later calls is kept per calling thread: the input copy of the
 * dppipe family, the result that the tavikGet getters read (left by tavikCalc, tavikCalcArray, the
 * dppipe family, GetFBHPFromGauge, GetMaxLiftTVDepth and tavikTestLoadMD_TVD_PrsArrays) and the
 * library's own tables. A thread's getters read its own thread's last result, whatever other
 * threads calculate meanwhile. Shared by the whole process: the folder of SetErrorReportFolder,
 * the error report file and its line numbers, the open detail report of a running calculation,
 * and the outside flow-model libraries. Each export takes one library-wide lock for its whole
 * run, so calls from several threads are serialised; one calculation runs at a time.
 *
 * Failures say so. A calculation that is refused or fails answers 99999.0
 * (TAVIK_FAILED_ANSWER) and zidodiz returns TAVIK_ZIDODIZ_REJECTED or TAVIK_ZIDODIZ_FAILED; 2.0
 * psia is the answer when a traverse pressure fell to 2.0 or below; a getter answers -999 or
 * -999.0 (TAVIK_UNKNOWN_ITEM) for an unknown item; each export says below what it answers when it
 * refuses its input. Lines describing a failure go to the error report (see zidodiz).
 *
 * Units are oilfield units: psia, deg F, ft, inches for diameters, bbl/d, Mscf/d, lbm/ft3, cp.
 *
 * Ordinal table. Each export has a fixed number; ELF links by name, so the numbers are kept here
 * for callers that name exports by number (a table of function pointers indexed by it). Entries
 * marked "later" are part of the library's interface but are not in this build yet; they join the
 * version script and this header as they are built.
 *
 *   1 zidodiz                          30 MinLiftRateMpd
 *   2 caltemp                          31 tavikVBNET
 *   3 cal_physctab                     32 printDetailData
 *   4 sort2                            33 PassStructIn
 *   5 GetPhysicalPropertiesForTbgSegments  34 MinLiftShekhar
 *   6 restrict (C++ only)              35 tavikCSharp
 *   7 zidodizsimple                    36 tavikCalc
 *   8 dppipe                           37 tavikGetResult
 *   9 frfact                           38 tavikGetResultArray
 *  10 terp2DIncrRC                     39 tavikGetResultMD_TVD_PrsArrays
 *  11 DPLiquid                         40 tavikGetResultMD_TVD_TempArrays
 *  12 WriteDetailFileComment           41 PassMP
 *  13 GetFrictionDPFromMPOStructure    42 (empty)
 *  14 GetMPOParameter                  43 FindIntersection
 *  15 ClipBottomOffHydraulicsStructure  44 GetMDFromTVD
 *  16 ClipTopOffHydraulicsStructure  45 GetTVDFromMD
 *  17 copyMPOItem                      46 GetGouldFlowMapCode
 *  18 zidodizNoPVT                     47 GetMaxLiftTVDepth
 *  19 AppendMPOStructure               48 GetFBHPFromGauge
 *  20 WriteErrorString                 49 PassStruct1MMdoubles
 *  21 PrefaceMPOStructure              50 dppipeoilgl
 *  22 zidodizs1                        51 dumpMP
 *  23 zidodizs1a                       52 tavikGetOutString
 *  24 QUIMHYD                          53 test64bittavik
 *  25 zidodizFullMPNoOutput            54 tavikCalcArray
 *  26 restriction                      55 tavikTestLoadMD_TVD_PrsArrays
 *  27 restrictionVB                    56 testint32bittavik
 *  28 printCompleteDetailReport        57 testint64bittavik
 *  29 calShiuBeggsT                    58 dppipeX
 *                                      59 SetErrorReportFolder
 *                                      60 zidodizAnswer
 *
 * Ordinal 6 is named `restrict`, a keyword of C99; it is declared for C++ callers only.
 */

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
#define TAVIK_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#define TAVIK_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#if defined(__GNUC__)
#define TAVIK_API __attribute__((visibility("default")))
#else
#define TAVIK_API
#endif

/* Capacities of the records. */
enum {
    TAVIK_MAX_SEGMENTS = 100,        /* nsegs is 1..100 */
    TAVIK_MAX_RESTRICTIONS = 40,     /* entries 40.. of rescrltn and resdiam carry other settings */
    TAVIK_MAX_INJECTION_POINTS = 99, /* glinjMdep[99] carries an injection TVD */
    TAVIK_MAX_POINTS = 200,          /* points of one MPOStructure */
    TAVIK_RESULT_COLUMNS = 42,
    TAVIK_FLOW_NAME_BYTES = 12,
    TAVIK_PVT_TABLES = 10,
    TAVIK_PVT_TEMPERATURES = 10,
    TAVIK_PVT_PRESSURES = 50,
    TAVIK_PROFILE_COLUMNS = 14,
    TAVIK_PROFILE_ENTRIES = 100
};

/* Reserved entries inside the arrays of HydraulicsStructure. */
enum {
    TAVIK_KNEE_SEGMENT_ENTRY = 40,     /* rescrltn[40]: 1-based knee segment of temploc 0, 0 none */
    TAVIK_KNEE_TEMPERATURE_ENTRY = 40, /* resdiam[40]: temperature at the knee, F */
    TAVIK_INJECTION_MAP_SWITCH = 49,   /* rescrltn[49]: 1 applies the injection pressure map */
    TAVIK_INJECTION_MAP_SLOPE = 47,    /* resdiam[47], [48], [49]: slope, threshold, intercept */
    TAVIK_INJECTION_MAP_THRESHOLD = 48,
    TAVIK_INJECTION_MAP_INTERCEPT = 49,
    TAVIK_INJECTION_TVD_ENTRY = 99 /* glinjMdep[99] > 0: an injection TVD to convert to MD */
};

/* Input of one calculation: 12,888 bytes. Arrays of 100 hold one entry per segment, restriction or
 * gas-injection point; segment k runs from the end of segment k-1 (the top for k = 0) to meadep[k]. */
typedef struct HydraulicsStructure {
    double liquid;             /*     0 bbl/d (PrimaryPhase 0, 2) or liquid-gas ratio bbl/MMscf (1, 3) */
    double gas;                /*     8 GLR scf/bbl (PrimaryPhase 0, 2) or gas rate Mscf/d (1, 3) */
    double wcut;               /*    16 water cut of the liquid, percent */
    double QoBPD;              /*    24 oil rate bbl/d, written by the rate split */
    double QgMSCFPD;           /*    32 gas rate Mscf/d, written by the rate split */
    double QwBPD;              /*    40 water rate bbl/d, written by the rate split */
    double api;                /*    48 stock-tank oil gravity, deg API */
    double spgg;               /*    56 gas specific gravity, air = 1 */
    double spgw;               /*    64 water specific gravity; 0.001 or less means 1.0 */
    double gor;                /*    72 producing gas-oil ratio, scf/stb */
    double krudep;             /*    80 reference depth of the zone tables, ft */
    double VBseppress;         /*    88 separator pressure, psia */
    double VBseptemp;          /*    96 separator temperature, F */
    double pressure;           /*   104 known pressure, psia: top, or bottom when presloc is 1 */
    double surtemp;            /*   112 surface temperature, F */
    double tbh;                /*   120 bottom-hole temperature, F */
    double tmpbeg[100];        /*   128 temperature at the lower end of each segment, F */
    double meadep[100];        /*   928 measured depth of each segment end, ft */
    double tvd[100];           /*  1728 true vertical depth of each segment end, ft */
    double angle[100];         /*  2528 inclination, degrees from vertical */
    double tubeid[100];        /*  3328 tubing inside diameter, in */
    double tubeod[100];        /*  4128 tubing outside diameter, in */
    double caseid[100];        /*  4928 casing inside diameter, in */
    double rough[100];         /*  5728 absolute roughness, in (0 means 0.0018) */
    double resmd[100];         /*  6528 measured depth of each restriction, ft */
    double resdiam[100];       /*  7328 restriction diameter, in; entries 40, 47-49 reserved (see enum) */
    double glplift;            /*  8128 surface lift-gas injection pressure, psig */
    double glgrav;             /*  8136 lift-gas gravity */
    double glgasCO2frac;       /*  8144 CO2 fraction of the lift gas */
    double gltemp;             /*  8152 lift-gas temperature at surface, F */
    double glinjMdep[100];     /* 8160 measured depth of each injection point, ft; entry 99 reserved */
    double glglr[100];         /*  8960 lift gas-liquid ratio per injection point, scf/bbl */
    double glrate[100];        /*  9760 lift-gas rate per injection point, Mscf/d */
    double a1;                 /* 10560 coefficients handed to every correlation (a1, a2) */
    double a2;                 /* 10568 */
    double a3;                 /* 10576 */
    double a4;                 /* 10584 */
    double deltafactor;        /* 10592 step-length factor, hundreds of ft (0 or less means 1.0) */
    double erosCfactor;        /* 10600 erosional-velocity constant C */
    double SolveTolPsi;        /* 10608 step convergence tolerance, psi (0 or less means 0.1) */
    double RateMultiplier;     /* 10616 factor on the primary rate above segment SegRateChange */
    double GasComp[20];        /* 10624 gas composition, mole fractions */
    double WaterProps[10];     /* 10784 water properties for the PVT calculation */
    double DblSpare[10];       /* 10864 spare */
    int32_t PrimaryPhase;      /* 10944 0 liquid producer, 1 gas producer, 2 liquid injector, 3 gas injector */
    int32_t OverRideWarnings;  /* 10948 1 suppresses the PVT warnings */
    int32_t nsegs;             /* 10952 segments, 1..100 */
    int32_t nRestrictions;     /* 10956 restrictions, 0..40 */
    int32_t temploc;           /* 10960 0 linear profile, 1 tmpbeg supplied, 2 heat balance */
    int32_t presloc;           /* 10964 1: pressure known at the bottom, march up */
    int32_t flow_opt[100];     /* 10968 0 tubing, 1 annulus, 2 both, 3 tubing */
    int32_t length_opt[100];   /* 11368 entry 0: 0 MD and TVD, 1 MD and angle, 2 TVD and angle */
    int32_t correlation[100];  /* 11768 correlation number per segment */
    int32_t rescrltn[100];     /* 12168 choke method per restriction; entries 40, 49 reserved */
    int32_t SegRateChange;     /* 12568 segment at which the multiplied rate ends */
    int32_t SpecialPVTOptions; /* 12572 PVT option word */
    int32_t gorcorl;           /* 12576 solution-GOR correlation */
    int32_t fvfcorl;           /* 12580 oil FVF correlation */
    int32_t ovcorl;            /* 12584 oil viscosity correlation */
    int32_t nzone;             /* 12588 zone of the special tabulated PVT */
    int32_t gaslft_opt;        /* 12592 1: gas lift on */
    int32_t Numinjdep;         /* 12596 injection points, 0..99 */
    int32_t glVolOpt;          /* 12600 1: lift gas as rates (glrate), else ratios (glglr) */
    int32_t GasCompFlags[20];  /* 12604 flags per GasComp entry */
    int32_t OtherFlags[51];    /* 12684 [0] rate index, [1] sensitivity index, [3] to the traverse,
                                           [5] psi added at the gas-injection point */
} HydraulicsStructure;

/* Result columns of MPOStructure (the parameter number of GetMPOParameter is the column + 1). */
enum {
    TAVIK_COL_POSMD = 0,         /* measured depth, ft */
    TAVIK_COL_POSTVD = 1,        /* true vertical depth, ft */
    TAVIK_COL_PRS = 2,           /* pressure, psia */
    TAVIK_COL_AGRAD = 3,         /* acceleration gradient, psi/ft */
    TAVIK_COL_FGRAD = 4,         /* friction gradient, psi/ft */
    TAVIK_COL_SGRAD = 5,         /* elevation gradient, psi/ft */
    TAVIK_COL_TUBEID = 6,        /* tubing inside diameter, in */
    TAVIK_COL_ANGLE = 7,         /* inclination, degrees */
    TAVIK_COL_TOTAL_GRAD = 8,    /* sum of the three gradients, psi/ft */
    TAVIK_COL_TEMP = 9,          /* temperature, F */
    TAVIK_COL_ROUGH = 10,        /* roughness, in */
    TAVIK_COL_VM = 11,           /* mixture velocity, ft/s */
    TAVIK_COL_RESTRICTION = 12,  /* restriction size where the step ends at one, else 0 */
    TAVIK_COL_EROSIONAL_QG = 13, /* erosional-velocity gas rate, Mscf/d */
    TAVIK_COL_LIQHOLD = 14,
    TAVIK_COL_QGMINL = 15, /* minimum gas rate to lift liquid, Mscf/d */
    TAVIK_COL_QO = 16,
    TAVIK_COL_QW = 17,
    TAVIK_COL_QL = 18,
    TAVIK_COL_QG = 19,
    TAVIK_COL_LIFTGAS = 20,
    TAVIK_COL_PVT_A = 21,
    TAVIK_COL_RHOL = 22,
    TAVIK_COL_RHOG = 23,
    TAVIK_COL_PROFILE_FIRST = 24, /* 24-28: profile values of ProfileTableBlock */
    TAVIK_COL_VISL = 29,
    TAVIK_COL_VISO = 30,
    TAVIK_COL_VISG = 31,
    TAVIK_COL_PVT_B = 32,
    TAVIK_COL_SURFTN = 33,
    TAVIK_COL_Z = 34,
    TAVIK_COL_FVF = 35,
    TAVIK_COL_VS_L = 36,
    TAVIK_COL_VS_G = 37,
    TAVIK_COL_VGACT = 38,
    TAVIK_COL_VGMINL = 39,
    TAVIK_COL_RE = 40,
    TAVIK_COL_PBUB = 41
};

/* Result of one calculation: 70,416 bytes. Point 0 is the start; point i ends step i. */
typedef struct MPOStructure {
    double answer;          /*     0 pressure at the far end, psia, or a sentinel */
    double column[42][200]; /*     8 column k at 8 + 1,600 k */
    int32_t Corr[200];      /* 67208 correlation number of the step ending at each point */
    char flow[200][12];     /* 68008 flow-pattern name of each step, NUL-terminated */
    int32_t count;          /* 70408 number of points, 0..200 */
    int32_t reserved;       /* 70412 */
} MPOStructure;

/* One caller-supplied PVT table: 4,496 bytes. Rows are temperatures, columns pressures; the value
 * for temperature i and pressure j is value[i][j], i.e. at i * 50 + j. Both axes increase. */
typedef struct PvtTable {
    double temperature[10];   /*    0 row axis, F */
    double pressure[50];      /*   80 column axis, psia */
    double value[10][50];     /*  480 */
    int32_t temperatureCount; /* 4480 rows in use, 1..10 */
    int32_t pressureCount;    /* 4484 columns in use, 1..50 */
    int32_t reserved[2];      /* 4488 */
} PvtTable;

/* Ten optional PVT tables: 45,000 bytes. useFlag[t] = 1 takes property t from table t. */
typedef struct PvtTableBlock {
    PvtTable table[10];  /*     0 table t at 4,496 t */
    int32_t useFlag[10]; /* 44960 */
} PvtTableBlock;

/* Depth profiles for the heat-balance temperature: 11,232 bytes. Column 10 is the depth abscissa
 * of every lookup; column 12 the surrounding temperature, F. */
typedef struct ProfileTableBlock {
    double column[14][100];         /*     0 column c at 800 c */
    double reserved0;               /* 11200 */
    double heatTransferCoefficient; /* 11208 pressure term of the heat balance (0: none) */
    int32_t reserved1;              /* 11216 */
    int32_t tvdCount;               /* 11220 entries of the TVD-indexed columns */
    int32_t reserved2;              /* 11224 */
    int32_t mdCount;                /* 11228 entries of the MD-indexed columns */
} ProfileTableBlock;

/* Caller blocks of the wrapper family. */

/* tavikCalcArray: rates in, answers out. The library reads and writes only the first 3,204 bytes. */
typedef struct TavikRateBlock {
    double rates[200];   /*    0 */
    double answers[200]; /* 1600 */
    int32_t count;       /* 3200 rates in use, 0..200 */
    int32_t reserved;    /* 3204 never touched */
} TavikRateBlock;

/* tavikCSharp first output: the answer, 16 result columns, the count and the correlation numbers.
 * Columns, in order: 3, 7, 12, 0, 4, 6, 8, 2, 10, 14, 5, 9, 1, 11, 15, 13. The library writes only
 * the first 26,412 bytes. */
typedef struct TavikCSharpOut1 {
    double answer;          /*     0 */
    double column[16][200]; /*     8 array j at 8 + 1,600 j */
    int32_t count;          /* 25608 */
    int32_t Corr[200];      /* 25612 */
    int32_t reserved;       /* 26412 never touched */
} TavikCSharpOut1;

/* tavikCSharp second output: result columns 16 to 41, array j at 1,600 j. */
typedef struct TavikCSharpOut2 {
    double column[26][200];
} TavikCSharpOut2;

/* zidodizsimple record: 23 doubles (index: field). 0 gor, 1 liquid, 2 pressure, 3 gas, 4 surtemp,
 * 5 tbh, 6 unused, 7 meadep[0], 8 tvd[0], 9 tubeid[0], 10 rough[0], 11 correlation[0],
 * 12 tmpbeg[0], 13 wcut, 14 api, 15 spgg, 16 spgw, 17 glrate[0], 18 glglr[0], 19 glplift,
 * 20 gaslft_opt, 21 glVolOpt, 22 glinjMdep[0]. */
enum { TAVIK_SIMPLE_RECORD_VALUES = 23 };

/* zidodizs1 / zidodizs1a record: 419 doubles. 0 gor, 1 liquid, 2 pressure, 3 gas, 4 surtemp,
 * 5 tbh, 6 nsegs; 7+i meadep[i], 107+i tvd[i], 207+i tubeid[i], 307 rough and 308 correlation of
 * every segment, 309+i tmpbeg[i]; 409 wcut, 410 api, 411 spgg, 412 spgw, 413 glrate[0],
 * 414 glglr[0], 415 glplift, 416 gaslft_opt, 417 glVolOpt, 418 glinjMdep[0]. */
enum { TAVIK_S1_RECORD_VALUES = 419 };

/* tavikVBNET scalars: the f64 fields liquid..tbh, glplift..gltemp, a1..RateMultiplier, then the
 * i32 fields PrimaryPhase..presloc and SegRateChange..glVolOpt. The library reads 284 bytes. */
typedef struct TavikVbnetScalars {
    double liquid, gas, wcut, QoBPD, QgMSCFPD, QwBPD, api, spgg, spgw, gor, krudep, VBseppress, VBseptemp, pressure,
        surtemp, tbh;                                                               /*   0 */
    double glplift, glgrav, glgasCO2frac, gltemp;                                   /* 128 */
    double a1, a2, a3, a4, deltafactor, erosCfactor, SolveTolPsi, RateMultiplier;   /* 160 */
    int32_t PrimaryPhase, OverRideWarnings, nsegs, nRestrictions, temploc, presloc; /* 224 */
    int32_t SegRateChange, SpecialPVTOptions, gorcorl, fvfcorl, ovcorl, nzone, gaslft_opt, Numinjdep,
        glVolOpt;     /* 248 */
    int32_t reserved; /* 284 never touched */
} TavikVbnetScalars;

/* PassStructIn test block (PassStruct1MMdoubles uses the same head with 1,000,000 values). */
typedef struct TavikPassStructBlock {
    int32_t marker;     /*  0 set to 234 */
    int32_t reserved;   /*  4 */
    double value;       /*  8 set to 456.23 */
    double series[200]; /* 16 set to 1.0, 2.0, ... 200.0 */
} TavikPassStructBlock;

/* PassMP test blocks: the library writes 234.0 at byte 0 and 1.0 ... 200.0 from byte 128 of the
 * first (1,728 bytes), and 100.0 at byte 22,408 of the second (22,416 bytes) and at byte 16,000 of
 * the third (16,008 bytes). A caller hands blocks at least this large. */
typedef struct TavikPassMPFirst {
    double marker;       /*    0 set to 234.0 */
    double reserved[15]; /*    8 never touched */
    double series[200];  /*  128 set to 1.0, 2.0, ... 200.0 */
} TavikPassMPFirst;
typedef struct TavikPassMPSecond {
    double reserved[2801]; /*     0 never touched */
    double value;          /* 22408 set to 100.0 */
} TavikPassMPSecond;
typedef struct TavikPassMPThird {
    double reserved[2000]; /*     0 never touched */
    double value;          /* 16000 set to 100.0 */
} TavikPassMPThird;

/* PrimaryPhase of HydraulicsStructure: what the well produces or takes in, and so what `liquid`
 * and `gas` hold (a liquid rate and a GLR for the liquid phases, a liquid-gas ratio and a gas rate
 * for the gas phases). */
enum { TAVIK_LIQUID_PRODUCER = 0, TAVIK_GAS_PRODUCER = 1, TAVIK_LIQUID_INJECTOR = 2, TAVIK_GAS_INJECTOR = 3 };

/* zidodiz results. The calculation's own result is the answer and the MPOStructure; this status
 * says whether it ran. */
enum {
    TAVIK_ZIDODIZ_DONE = 1,         /* the traverse reached the far end; the answer is a pressure,
                                       or 2.0 where the pressure fell to 2.0 psia or below */
    TAVIK_ZIDODIZ_REJECTED = 0,     /* the record was refused (counts or settings out of range, an
                                       unknown correlation number, a field not a number); answer
                                       99999.0, count 0, one error-report line */
    TAVIK_ZIDODIZ_NO_TRAVERSE = -1, /* this build has no pressure traverse; the geometry,
                                      temperatures and defaults were completed in the record;
                                      answer 99999.0, count 0, one error-report line */
    TAVIK_ZIDODIZ_FAILED = 2        /* the traverse ended before the far end: a correlation gave no
                                       gradient, the PVT calculation, a gas step or a restriction
                                       failed, or a pressure passed 25,000 psia; answer 99999.0, the
                                       points up to the failure kept, error-report lines */
};

/* The failure sentinel of answers. */
#define TAVIK_FAILED_ANSWER 99999.0
/* What a getter answers for an item, record or parameter that is not there (-999 or -999.0). */
#define TAVIK_UNKNOWN_ITEM (-999)

/* ---- Layouts: every documented offset is pinned. ---- */
TAVIK_STATIC_ASSERT(sizeof(double) == 8 && sizeof(int32_t) == 4, "fixed-width types");
TAVIK_STATIC_ASSERT(sizeof(HydraulicsStructure) == 12888, "HydraulicsStructure size");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, gas) == 8, "gas");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, QoBPD) == 24, "QoBPD");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, api) == 48, "api");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, gor) == 72, "gor");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, krudep) == 80, "krudep");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, pressure) == 104, "pressure");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, tbh) == 120, "tbh");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, tmpbeg) == 128, "tmpbeg");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, meadep) == 928, "meadep");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, tvd) == 1728, "tvd");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, angle) == 2528, "angle");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, tubeid) == 3328, "tubeid");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, tubeod) == 4128, "tubeod");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, caseid) == 4928, "caseid");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, rough) == 5728, "rough");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, resmd) == 6528, "resmd");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, resdiam) == 7328, "resdiam");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, glplift) == 8128, "glplift");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, gltemp) == 8152, "gltemp");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, glinjMdep) == 8160, "glinjMdep");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, glglr) == 8960, "glglr");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, glrate) == 9760, "glrate");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, a1) == 10560, "a1");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, deltafactor) == 10592, "deltafactor");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, erosCfactor) == 10600, "erosCfactor");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, SolveTolPsi) == 10608, "SolveTolPsi");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, RateMultiplier) == 10616, "RateMultiplier");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, GasComp) == 10624, "GasComp");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, WaterProps) == 10784, "WaterProps");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, DblSpare) == 10864, "DblSpare");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, PrimaryPhase) == 10944, "PrimaryPhase");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, OverRideWarnings) == 10948, "OverRideWarnings");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, nsegs) == 10952, "nsegs");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, nRestrictions) == 10956, "nRestrictions");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, temploc) == 10960, "temploc");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, presloc) == 10964, "presloc");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, flow_opt) == 10968, "flow_opt");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, length_opt) == 11368, "length_opt");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, correlation) == 11768, "correlation");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, rescrltn) == 12168, "rescrltn");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, SegRateChange) == 12568, "SegRateChange");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, SpecialPVTOptions) == 12572, "SpecialPVTOptions");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, gorcorl) == 12576, "gorcorl");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, fvfcorl) == 12580, "fvfcorl");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, ovcorl) == 12584, "ovcorl");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, nzone) == 12588, "nzone");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, gaslft_opt) == 12592, "gaslft_opt");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, Numinjdep) == 12596, "Numinjdep");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, glVolOpt) == 12600, "glVolOpt");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, GasCompFlags) == 12604, "GasCompFlags");
TAVIK_STATIC_ASSERT(offsetof(HydraulicsStructure, OtherFlags) == 12684, "OtherFlags");

TAVIK_STATIC_ASSERT(sizeof(MPOStructure) == 70416, "MPOStructure size");
TAVIK_STATIC_ASSERT(offsetof(MPOStructure, column) == 8, "column 0");
TAVIK_STATIC_ASSERT(offsetof(MPOStructure, column[41]) == 8 + 1600 * 41, "column 41");
TAVIK_STATIC_ASSERT(offsetof(MPOStructure, Corr) == 67208, "Corr");
TAVIK_STATIC_ASSERT(offsetof(MPOStructure, flow) == 68008, "flow");
TAVIK_STATIC_ASSERT(offsetof(MPOStructure, count) == 70408, "count");
TAVIK_STATIC_ASSERT(offsetof(MPOStructure, reserved) == 70412, "reserved");

TAVIK_STATIC_ASSERT(sizeof(PvtTable) == 4496, "PvtTable size");
TAVIK_STATIC_ASSERT(offsetof(PvtTable, pressure) == 80, "pressure axis");
TAVIK_STATIC_ASSERT(offsetof(PvtTable, value) == 480, "grid");
TAVIK_STATIC_ASSERT(offsetof(PvtTable, value[1][0]) == 480 + 50 * 8, "grid row = temperature");
TAVIK_STATIC_ASSERT(offsetof(PvtTable, temperatureCount) == 4480, "row count");
TAVIK_STATIC_ASSERT(offsetof(PvtTable, pressureCount) == 4484, "column count");
TAVIK_STATIC_ASSERT(sizeof(PvtTableBlock) == 45000, "PvtTableBlock size");
TAVIK_STATIC_ASSERT(offsetof(PvtTableBlock, table[9]) == 4496 * 9, "table 9");
TAVIK_STATIC_ASSERT(offsetof(PvtTableBlock, useFlag) == 44960, "use flags");

TAVIK_STATIC_ASSERT(sizeof(ProfileTableBlock) == 11232, "ProfileTableBlock size");
TAVIK_STATIC_ASSERT(offsetof(ProfileTableBlock, column[13]) == 800 * 13, "column 13");
TAVIK_STATIC_ASSERT(offsetof(ProfileTableBlock, heatTransferCoefficient) == 11208, "coefficient");
TAVIK_STATIC_ASSERT(offsetof(ProfileTableBlock, tvdCount) == 11220, "TVD count");
TAVIK_STATIC_ASSERT(offsetof(ProfileTableBlock, mdCount) == 11228, "MD count");

TAVIK_STATIC_ASSERT(offsetof(TavikRateBlock, answers) == 1600, "rate block answers");
TAVIK_STATIC_ASSERT(offsetof(TavikRateBlock, count) == 3200, "rate block count");
TAVIK_STATIC_ASSERT(offsetof(TavikCSharpOut1, count) == 25608, "out1 count");
TAVIK_STATIC_ASSERT(offsetof(TavikCSharpOut1, Corr) == 25612, "out1 Corr");
TAVIK_STATIC_ASSERT(offsetof(TavikCSharpOut1, reserved) == 26412, "out1 end");
TAVIK_STATIC_ASSERT(sizeof(TavikCSharpOut2) == 41600, "out2 size");
TAVIK_STATIC_ASSERT(offsetof(TavikVbnetScalars, glplift) == 128, "VBNET lift scalars");
TAVIK_STATIC_ASSERT(offsetof(TavikVbnetScalars, a1) == 160, "VBNET a1");
TAVIK_STATIC_ASSERT(offsetof(TavikVbnetScalars, PrimaryPhase) == 224, "VBNET integers");
TAVIK_STATIC_ASSERT(offsetof(TavikVbnetScalars, SegRateChange) == 248, "VBNET second integers");
TAVIK_STATIC_ASSERT(offsetof(TavikVbnetScalars, reserved) == 284, "VBNET end");
TAVIK_STATIC_ASSERT(offsetof(TavikPassStructBlock, value) == 8, "PassStructIn value");
TAVIK_STATIC_ASSERT(offsetof(TavikPassStructBlock, series) == 16, "PassStructIn series");
TAVIK_STATIC_ASSERT(offsetof(TavikPassMPFirst, series) == 128, "PassMP first series");
TAVIK_STATIC_ASSERT(sizeof(TavikPassMPFirst) == 1728, "PassMP first block size");
TAVIK_STATIC_ASSERT(offsetof(TavikPassMPSecond, value) == 22408, "PassMP second value");
TAVIK_STATIC_ASSERT(sizeof(TavikPassMPSecond) == 22416, "PassMP second block size");
TAVIK_STATIC_ASSERT(offsetof(TavikPassMPThird, value) == 16000, "PassMP third value");
TAVIK_STATIC_ASSERT(sizeof(TavikPassMPThird) == 16008, "PassMP third block size");

/* ---- The calculation ---- */

/* Completes the survey, the temperature profile, the phase rates and the defaults of `hs` in place,
 * runs the pressure traverse and writes the far-end pressure to *answer and the points to `out`.
 * `pvt` and `profile` may be null (no tables, no profiles). `text` is never read. `detailPath`
 * names the detail report (appended; ".csv" anywhere in the name selects the CSV layout); null or
 * empty means none. The error report of the run is appended to the file named by the environment
 * variable TAVIK_ERROR_REPORT (none when set empty); when it is unset, to "tavik_errors.txt" in the
 * folder given to SetErrorReportFolder, or in the system's temporary folder when none was given.
 * It is created only when a line is written. Processes may share the file and each numbers its
 * lines from 1, so each process's block of lines is headed "==== process <id>, started <UTC
 * time> ====". A file that has grown past 1 MiB when a calculation opens it is renamed with ".1"
 * added (replacing the one older file kept) and a new file is started. Returns a TAVIK_ZIDODIZ_
 * status. */
TAVIK_API int32_t zidodiz(HydraulicsStructure* hs, double* answer, MPOStructure* out, PvtTableBlock* pvt,
                          ProfileTableBlock* profile, char* text, const char* detailPath);

/* zidodiz for a caller that needs the far-end pressure alone: the same *answer and error report,
 * without the points' rows (their columns, minimum lift and erosional rates are not worked out;
 * `out` holds the answer and the point count). A heat balance (temploc 2), which reads the rows,
 * works them out all the same. No detail report. */
TAVIK_API int32_t zidodizAnswer(HydraulicsStructure* hs, double* answer, MPOStructure* out, PvtTableBlock* pvt,
                                ProfileTableBlock* profile);

/* Temperature profile: topT[i] at the top and tmpbeg[i] at the lower end of each segment. */
TAVIK_API void caltemp(int32_t nsegs, const double* segmentLengths, double totalMD, double tbh, double surtemp,
                       double* tmpbeg, double* topT, int32_t temploc, int32_t kneeSegment, double kneeTemperature,
                       const HydraulicsStructure* hs);

/* Survey completion from segment 0: zeroes the totals, then as below. */
TAVIK_API void cal_physctab(int32_t nsegs, int32_t lengthOpt, double* meadep, double* angle, double* tvd,
                            double* totalMD, double* totalTVD, double* segmentLengths, double* segmentTvdIncrements);

/* Survey completion from `first`: lengthOpt 0 derives the angles, 1 the TVDs, 2 the MDs; the
 * totals accumulate (a final total of 1 ft or less becomes 1.0). */
TAVIK_API void GetPhysicalPropertiesForTbgSegments(int32_t first, int32_t nsegs, int32_t lengthOpt, double* meadep,
                                                   double* angle, double* tvd, double* totalMD, double* totalTVD,
                                                   double* segmentLengths, double* segmentTvdIncrements);

/* Flowing temperature by the Shiu-Beggs relaxation distance (a4, a5, a10 unused): a1 wellhead
 * pressure, a2 bottom temperature, a3 diameter, a6 liquid rate, a7 gas rate, a8 gas gravity,
 * a9 distance from the bottom, a11 liquid density, a12 geothermal gradient. */
TAVIK_API void calShiuBeggsT(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                             double a9, double a10, double a11, double a12, double* T);

/* Moody (Darcy) friction factor from the Reynolds number and the relative roughness. A Reynolds
 * number that is not above 0, or not a number, gives no factor: 99999.0 and an error-report line. */
TAVIK_API double frfact(double reynolds, double relativeRoughness);

/* Single-phase liquid pressure drop, psi, in a pipe (annulus switch 0) or an annulus. Returns
 * 99999.0 for a geometry or viscosity that gives no answer. */
TAVIK_API double DPLiquid(const double* isAnnulus, const double* rate, const double* pipeID, const double* innerOD,
                          const double* length, const double* viscosity, const double* specificGravity,
                          const double* roughness, const double* offset);

/* Writes `text` to the open detail report: 0; 1 when none is open. */
TAVIK_API int32_t WriteDetailFileComment(const char* text);

/* One piece of a detail report, written to `file` (null: the open detail report). Modes: 1 the
 * variable definitions, 2 a labelled block of one point, 3 the text header, 4 a fixed-width text
 * row, 5 the CSV header, 7 a CSV row; other modes write nothing. Lines end in CR LF. Returns 1
 * when there is no file (or no record for modes 2, 3, 4 and 7), otherwise 0. The values are those
 * of one point (zeros and empty texts for the headers); `code` is the correlation code and
 * `regime` the flow-regime name. */
TAVIK_API int32_t printDetailData(HydraulicsStructure* hs, FILE* file, int32_t mode, double Qo, double Qg, double Qw,
                                  double Ql, double posmd, double postvd, double prs, double temp, double TtlGOR,
                                  double liftgas, double viso, double visl, double visg, double surftn, double z,
                                  double rhol, double rhog, double fvf, double Pbub, double liqhold, double vs_l,
                                  double vs_g, double VGMinL, double VGact, double QGMinL, double re, double fgrad,
                                  double sgrad, double agrad, double step, const char* code, const char* regime);

/* The whole report of `mpo` written to `path`: CSV when `csv` > 0, otherwise text; appended when
 * `append` is non-zero, otherwise the file's earlier content is replaced. Always returns 0. */
TAVIK_API int32_t printCompleteDetailReport(HydraulicsStructure* hs, MPOStructure* mpo, const char* path,
                                            int32_t append, int32_t csv);

/* Writes the scalar fields and the first entry of each array of `hs` as "name, value" lines to
 * mpdump.csv in the folder named by the environment variable TAVIK_DUMP_FOLDER; when it is unset
 * or empty, in the folder given to SetErrorReportFolder, or in the system's temporary folder when
 * none was given. An earlier dump is replaced; the folder is not created. 0.0, or 1.0 when the
 * file cannot be opened. */
TAVIK_API double dumpMP(HydraulicsStructure* hs);

/* ---- Services ---- */

/* Sorts keys ascending, carrying the second array. */
TAVIK_API void sort2(double* keys, double* carried, const int32_t* n);

/* Bilinear lookup in a table with increasing axes; the value for x-index i and y-index j lies at
 * grid[j * xstride + i]. For a PvtTable: x = pressure, xstride 50, y = temperature, ystride 10.
 * 0.0 when a count is below 1 or above its stride. */
TAVIK_API double terp2DIncrRC(double x, double y, const double* xaxis, int32_t nx, int32_t xstride, const double* yaxis,
                              int32_t ny, int32_t ystride, const double* grid);

/* Appends one numbered line "message N, /0<text>" to the error report of the running calculation;
 * nothing while none is running. */
TAVIK_API void WriteErrorString(const char* text);

/* The folder of the error report ("tavik_errors.txt") for the calculations that follow, unless
 * the environment variable TAVIK_ERROR_REPORT names the file, and of the input dump of dumpMP
 * ("mpdump.csv"), unless TAVIK_DUMP_FOLDER names a folder. Null or empty: the system's temporary
 * folder ($TMPDIR, else /tmp). The text is copied. */
TAVIK_API void SetErrorReportFolder(const char* folder);

/* ---- Wrappers ---- */

/* Library-own-record runs. Each returns the answer. */
TAVIK_API double zidodizNoPVT(HydraulicsStructure* hs, MPOStructure* out, double* answer);
TAVIK_API double zidodizFullMPNoOutput(HydraulicsStructure* hs, double* answer);
TAVIK_API double tavikCalc(HydraulicsStructure* hs);
TAVIK_API double tavikCalcArray(HydraulicsStructure* hs, TavikRateBlock* rates);
TAVIK_API double tavikCSharp(HydraulicsStructure* hs, TavikCSharpOut1* out1, TavikCSharpOut2* out2);

/* Compact records (see TAVIK_SIMPLE_RECORD_VALUES and TAVIK_S1_RECORD_VALUES). zidodizsimple
 * writes the point count and every point's TVD and pressure (at most 200 each). */
TAVIK_API double zidodizsimple(const double* record, double* tvdOut, double* prsOut, int32_t* countOut, void* unused);
TAVIK_API double zidodizs1(const double* record);
TAVIK_API double zidodizs1a(const double* record); /* returns 103.0 */

/* One-segment wells from scalars (all by pointer). topFlag 1.0: pressure known at the top. */
TAVIK_API double dppipe(const double* pressure, const double* oil, const double* gas, const double* water,
                        const double* tvd, const double* md, const double* tubeid, const double* rough,
                        const double* surtemp, const double* tbh, const double* spgg, const double* api,
                        const double* correlation, const double* topFlag);
TAVIK_API double dppipeX(const double* pressure, const double* oil, const double* gas, const double* water,
                         const double* tvd, const double* md, const double* tubeid, const double* rough,
                         const double* surtemp, const double* tbh, const double* spgg, const double* api,
                         const double* spgw, const double* correlation, const double* topFlag);
TAVIK_API double dppipeoilgl(const double* pressure, const double* oil, const double* gas, const double* water,
                             const double* tvd, const double* md, const double* tubeid, const double* rough,
                             const double* surtemp, const double* tbh, const double* spgg, const double* api,
                             const double* correlation, const double* topFlag, const double* liftRate,
                             const double* liftMD);
TAVIK_API double QUIMHYD(const double* pressure, const double* oil, const double* gas, const double* water,
                         const double* tvd, const double* md, const double* tubeid, const double* rough,
                         const double* surtemp, const double* tbh, const double* spgg, const double* api,
                         const double* correlation, const double* topFlag, const double* spgw, const double* liftMD,
                         const double* liftRate);

/* The record passed in pieces; arrays of 100 (GasComp, GasCompFlags 20; WaterProps, DblSpare 10;
 * OtherFlags 50). Writes the point count and every point's TVD and pressure; returns the answer. */
TAVIK_API double tavikVBNET(const TavikVbnetScalars* scalars, const double* tmpbeg, const double* meadep,
                            const double* tvd, const double* angle, const double* tubeid, const double* tubeod,
                            const double* caseid, const double* rough, const double* resmd, const double* resdiam,
                            const double* glinjMdep, const double* glglr, const double* glrate, const double* GasComp,
                            const double* WaterProps, const double* DblSpare, const int32_t* flow_opt,
                            const int32_t* length_opt, const int32_t* correlation, const int32_t* rescrltn,
                            const int32_t* GasCompFlags, const int32_t* OtherFlags, double* tvdOut, double* prsOut,
                            int32_t* countOut, double* answer);

/* ---- Chokes and the liquid-loading limit ---- */

/* The record form of the choke calculation (144 bytes). */
typedef struct RestrictionRecord {
    double size;          /* choke diameter, in */
    double pipeDiameter;  /* in */
    double Qo;            /* stb/d */
    double Qw;            /* bbl/d */
    double Qg;            /* Mscf/d */
    double T;             /* deg R */
    double Bo;            /* bbl/stb */
    double Bw;            /* bbl/bbl */
    double gasGravity;    /* air = 1 */
    double liquidGravity; /* water = 1 */
    double oilGravity;    /* water = 1 */
    double waterGravity;  /* water = 1 (accepted, not used) */
    double p;             /* the known pressure, psia */
    int32_t method;       /* 0 Gilbert, 1 Ros, 2 Baxendell, 3 Achong; other values as 0 */
    int32_t direction;    /* -1: p is the inlet pressure; otherwise the outlet pressure */
    int32_t ratioFlag;    /* 1 two-phase critical ratio, otherwise ideal gas */
    int32_t reserved;
    double pressureOut; /* written: psia, but see restriction() for Gilbert-type critical flow */
    double drop;        /* written: psi */
    int32_t critical;   /* written: 1 critical, 0 subcritical */
    int32_t status;     /* written: 0 solved, 1 limited or not solved */
} RestrictionRecord;
TAVIK_STATIC_ASSERT(sizeof(RestrictionRecord) == 144, "RestrictionRecord is 144 bytes");
TAVIK_STATIC_ASSERT(offsetof(RestrictionRecord, p) == 96, "RestrictionRecord.p");
TAVIK_STATIC_ASSERT(offsetof(RestrictionRecord, method) == 104, "RestrictionRecord.method");
TAVIK_STATIC_ASSERT(offsetof(RestrictionRecord, direction) == 108, "RestrictionRecord.direction");
TAVIK_STATIC_ASSERT(offsetof(RestrictionRecord, ratioFlag) == 112, "RestrictionRecord.ratioFlag");
TAVIK_STATIC_ASSERT(offsetof(RestrictionRecord, pressureOut) == 120, "RestrictionRecord.pressureOut");
TAVIK_STATIC_ASSERT(offsetof(RestrictionRecord, drop) == 128, "RestrictionRecord.drop");
TAVIK_STATIC_ASSERT(offsetof(RestrictionRecord, critical) == 136, "RestrictionRecord.critical");
TAVIK_STATIC_ASSERT(offsetof(RestrictionRecord, status) == 140, "RestrictionRecord.status");

/* Pressure across a choke: with direction -1 `p` is the inlet pressure and the outlet is found,
 * otherwise the reverse. Returns the status it writes (0 solved, 1 limited or not solved).
 * pressureOut is psia, except in one case: liquid or two-phase flow (gas-liquid ratio below
 * 10 Mscf/bbl) that is critical (critical 1) with the outlet pressure known (direction not -1).
 * There it is the Gilbert-type upstream pressure a qL R^b / S^c of the chosen set, which the
 * published correlations give as a gauge pressure: psig (Gilbert 1954: 435 R^0.546 q / S^1.89,
 * R in Mscf/bbl), and drop is that pressure less p. Add 14.7 for the absolute inlet pressure,
 * as the library's own traverse does. */
TAVIK_API int32_t restriction(double size, double pipeDiameter, double Qo, double Qw, double Qg, double T, double Bo,
                              double Bw, double gasGravity, double liquidGravity, double oilGravity,
                              double waterGravity, double p, int32_t method, int32_t direction, int32_t ratioFlag,
                              double* pressureOut, double* drop, int32_t* critical, int32_t* status);
/* The same from the record form; `critical` is written as 1.0 or 0.0. */
TAVIK_API int32_t restrictionVB(RestrictionRecord* record, double* pressureOut, double* drop, double* critical);

/* Minimum lift rate (Mscf/d) at the pressure held in the result record's answer; writes the
 * critical gas velocity (ft/s). */
TAVIK_API double MinLiftRateMpd(MPOStructure* out, double* temperatureF, double* diameterIn, double* liquidGravity,
                                double* surfaceTension, double* gasDensity, double* vsl, double* vsg,
                                double* liquidViscosity, double* gasViscosity, double* angle, int32_t* method,
                                double* criticalVelocity);
/* The film model of the liquid-loading limit, in SI units; returns the critical gas velocity,
 * m/s. */
TAVIK_API double MinLiftShekhar(double* vsg, double* vsl, double* rhoL, double* rhoG, double* muL, double* muG,
                                double* diameter, double* angle, double* criticalVelocity);

#ifdef __cplusplus
/* Pressure drop across a restriction of bore d (in) in a pipe of diameter D (in; 0 or less takes
 * the critical-flow formula), for free gas qg (scf/d) and the liquid of hs (`liquid` bbl/d with
 * PrimaryPhase 0 or 2, otherwise bbl/MMscf), at T (R), z and gas gravity gg. With direction -1,
 * p (psia) is the upstream pressure, otherwise the downstream one. method 0-3: Gilbert, Ros,
 * Baxendell, Achong constants of the critical formula (others as 0). Writes the drop (psi) and
 * flag 1 when the critical formula gave it. Returns 1.0, or 0.0 with a drop of 99999.0 when the
 * orifice model does not settle or p is 0 or less. A bore of 0 gives 1.0 and a drop of 25000.0. */
TAVIK_API double restrict(HydraulicsStructure* hs, double qg, double d, double D, double T, double z, double gg,
                          int32_t method, int32_t direction, double p, double* dp, int32_t* flag);
#endif

/* ---- Survey, gauge, lift depth, flow map and curve crossing ---- */

/* Measured depth at a true vertical depth, and the reverse, ft, along the survey of hs from the
 * surface through its segment ends (linear in the end intervals, quadratic inside, linear beyond
 * the ends). A depth of 0 or less gives 0.0; a segment count outside 1..100 gives -999.0, and so
 * does a depth that is not a number (with an error-report line). */
TAVIK_API double GetMDFromTVD(HydraulicsStructure* hs, double* tvd);
TAVIK_API double GetTVDFromMD(HydraulicsStructure* hs, double* md);
/* Pressure at the bottom of hs (psia) from a gauge reading (psia) at a measured depth (ft): the
 * well below the gauge is run into the library's own records; hs is not changed. 99999.0 when the
 * record is unusable, and when the gauge depth is not within the well (0 to the deepest segment
 * end's measured depth; with an error-report line). */
TAVIK_API double GetFBHPFromGauge(HydraulicsStructure* hs, double* gaugePressure, double* gaugeMd);
/* Deepest TVD (ft) at which a casing pressure a + b TVD (psia, psi/ft) exceeds the tubing
 * pressure of a traverse with the gas injected at the bottom; writes that point's TVD and MD as
 * whole feet (untouched when no point qualifies). Runs into the library's own records; hs is
 * completed as zidodiz completes it and keeps its glinjMdep[0]. -999.0 when the record is unusable
 * or the traverse gave no points. */
TAVIK_API double GetMaxLiftTVDepth(HydraulicsStructure* hs, double* a, double* b, double* tvdOut, double* mdOut);
/* Region 1, 2, 3, 4 or 8 of the Gould flow map at superficial gas and liquid velocities, ft/s. */
TAVIK_API double GetGouldFlowMapCode(double* vsg, double* vsl);
/* Crossing of two curves of up to 100 points each, abscissae ascending, counts as doubles: the
 * crossing at the largest abscissa. No crossing: x and y 0.0 and code 4.0; otherwise code is left
 * as the caller set it. Returns 0.0. */
TAVIK_API double FindIntersection(double* x1, double* y1, double* count1, double* x2, double* y2, double* count2,
                                  double* xOut, double* yOut, double* code);

/* ---- Result records and well descriptions ---- */

/* A value of column parameter-1 (parameters 1..42) at true vertical depth tvd (mode -1), or down
 * to tvd (0 or less: the whole traverse) its integral over measured depth (modes 0 and 4), its
 * average (1), largest (2) or smallest (3) value; other modes 0.0. -999.0 for a parameter out of
 * range, an empty record, or an average over no length. */
TAVIK_API double GetMPOParameter(MPOStructure* mpo, int32_t parameter, int32_t mode, double tvd);
/* Friction pressure drop over the whole traverse, psi (0.0 for fewer than two points). */
TAVIK_API double GetFrictionDPFromMPOStructure(MPOStructure* mpo);
/* Appends the points of src after its point 0 to dst, depths continuing from dst's last point,
 * up to 200 points; copies src's answer. Returns dst's new count (0 for an empty dst, unchanged). */
TAVIK_API int32_t AppendMPOStructure(MPOStructure* dst, MPOStructure* src);
/* The point count of first; changes nothing. */
TAVIK_API int32_t PrefaceMPOStructure(MPOStructure* first, MPOStructure* second);
/* Copies point j of src into point i of dst; nothing when i or j lies outside 0..199. */
TAVIK_API void copyMPOItem(MPOStructure* dst, int32_t i, MPOStructure* src, int32_t j);
/* Removes the part of the well above true vertical depth tvd and re-references what remains to
 * it (measured depths to the measured depth at the cut); every per-segment array moves with its
 * segment, and restrictions and injection points above the cut are dropped. Returns 1, or 0 when
 * the segment count is outside 1..100 or tvd is not a number. */
TAVIK_API int32_t ClipTopOffHydraulicsStructure(HydraulicsStructure* hs, double tvd);
/* Removes the part of the well below tvd, keeping the restrictions at or above it. Returns 1, or 0
 * as above and for a cut at or above the surface. */
TAVIK_API int32_t ClipBottomOffHydraulicsStructure(HydraulicsStructure* hs, double tvd);

/* ---- Getters of the library's last result (tavikCalc, the dppipe family) ---- */

/* item 1-42: column item-1; 43: correlation number; 44: flow pattern as a number (LIQ 0, TRANS 1,
 * SEGR 2, SLUG 3, DISTR 4, ANNMST 5). Point 0 or -1 means the last point; a point beyond the last
 * is clamped to it and written back. -999.0 for an unknown item or an empty result. */
TAVIK_API double tavikGetResult(const int32_t* item, int32_t* point);
/* item 1-42: copies the 200 values of column item-1; returns the point count, or -999. */
TAVIK_API int32_t tavikGetResultArray(const int32_t* item, double* buffer);
/* Copies the first 199 values of MD, TVD and pressure; returns the point count. */
TAVIK_API int32_t tavikGetResultMD_TVD_PrsArrays(double* md, double* tvd, double* prs);
/* Copies 200 values of MD, TVD and temperature; returns the point count. */
TAVIK_API int32_t tavikGetResultMD_TVD_TempArrays(double* md, double* tvd, double* temp);
/* item 1: copies the flow-pattern name of the point (-1: the last) into 12 bytes of dst and
 * returns 12; otherwise 0. */
TAVIK_API int32_t tavikGetOutString(const int32_t* item, const int32_t* point, char* dst);

/* ---- Interface tests for outside callers ---- */
TAVIK_API void PassStructIn(TavikPassStructBlock* block);
/* The same head followed by 1,000,000 values: a block of 8,000,016 bytes. */
TAVIK_API void PassStruct1MMdoubles(void* block);
/* Fills the three blocks (see TavikPassMPFirst); nothing without a first block, and a null second
 * or third is skipped. */
TAVIK_API void PassMP(TavikPassMPFirst* first, TavikPassMPSecond* second, TavikPassMPThird* third);
TAVIK_API double test64bittavik(const double* x);
TAVIK_API int32_t testint32bittavik(int32_t* x);
TAVIK_API int64_t testint64bittavik(int64_t* x);
TAVIK_API int32_t tavikTestLoadMD_TVD_PrsArrays(void);

#ifdef __cplusplus
}
#endif

#endif /* TAVIK_H */
