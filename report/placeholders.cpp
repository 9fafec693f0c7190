#include "report/placeholders.h"

#include <algorithm>
#include <unordered_set>

namespace report {

namespace {

// The names as the report's documents hold them, by the part of the report
// that fills them.
// clang-format off
constexpr std::string_view kNames[] = {
    // The document: version, member picture, load model, tables, pictures.
    "%VERS", "%PICTURE_0", "%BALKA_OR_RACK", "%ZAGRUGH", "%KOEFF_F", "%KOEFF_LOW", "%NEXT_ZAGRUGH",
    "%TABL_COMBIN", "%TABL_PARAM", "%TABL_RSU", "%PICTURE_RSU", "%NEXT_RSU",
    // Where the sub-documents go, and the table numbers of the check sections.
    "%FILE_SECT_PARAM", "%FILE_CENTR_TENS", "%FILE_CENTR_COMP", "%FILE_COMP_BEND", "%FILE_TENSION_BEND",
    "%FILE_BEND", "%FILE_CHECK_WELD", "%NUM_TABL_CT", "%NUM_TABL_CC", "%NUM_TABL_CB", "%NUM_TABL_B",
    "%NUM_TABL_TB",
    // Settings of the design.
    "%NUM_PART", "%CLASS", "%MATERIAL", "%GAMMA_M", "%GAMMA_C", "%GAMMA_N", "%TYPE_SECT", "%MAX_HEIGHT",
    "%POLKI", "%MAX_WIDTH", "%LAM1", "%LAM2", "%LAM_TENS",
    // Slots of the sub-documents that the check sections insert.
    "%CENTR_COMP_CHECK05", "%FORM_106OR106", "%COMP_BEND_CHECK04", "%COMP_BEND_CHECK07", "%COMP_BEND_CHECK08",
    "%COMP_BEND_CHECK09", "%COMP_BEND_CHECK10", "%COMP_BEND_CHECK11", "%TENS_BEND_CHECK04", "%CALC_STEP_12",
    "%RECT_BEND_04", "%CALC_FI_B", "%CALC_STAB_10", "%CALC_CHECK_11",
    // The local stability of the webs and the compressed walls or flanges.
    "%LOCAL_WEB%", "%LOCAL_WALL%", "%LOC_WEB_WHAT%", "%LOC_WEB_LU", "%LOC_WEB_L", "%LOC_WEB_M", "%LOC_WEB_AFAW",
    "%LOC_WEB_ALPHA", "%LOC_WEB_HEF", "%LOC_WEB_T", "%LOC_SIG_LOC_CR", "%LOC_SIG_CR", "%LOC_SIG", "%LOC_TAU_CR",
    "%LOC_TAU", "%LOC_WALL_RULE%", "%LOC_WALL_LU", "%LOC_WALL_L", "%LOC_WALL_B", "%LOC_WALL_SIG",
    "%LOC_WALL_PSI", "%LOC_WALL_K",
    // Section parameters.
    "%NUM_SECT", "%HW_", "%HEF_", "%BEF", "%T_EF%", "%STEEL", "%NUMEL", "%HSECT", "%WP_", "%TP_", "%BSECT", "%TW", "%TB",
    "%LEN_XZ", "%LEN_YZ", "%THICK%", "%RYN%", "%RY%", "%RS%", "%NELEM", "%AN_", "%I4Y", "%I4X", "%AD_", "%IT",
    "%AF_", "%AlFA_F", "%R_STAB", "%AlFA_STAB", "%LAMB_UW", "%LAMB_W", "%LAMB_UF", "%LAMB_F1", "%LAMB_F2",
    "%LAMB_F", "%LAMBX", "%LAMB_X", "%LAMBY", "%LAMB_Y", "%_FI_X", "%_FI_Y", "%_FI_E%", "%_FI_EY", "%_FI_EXY",
    "%HEF", "%RS",
    // Centrally tensioned and compressed sections.
    "%NT%", "%ANET", "%K%", "%LAMBDAX", "%LAMBDAUX", "%LAMBDAY", "%LAMBDAUY", "%CHECK_EDGE", "%N%", "%AR%",
    "%FI_E%", "%KX%", "%KY%", "%LAMBDAW", "%LAMBDAUW", "%LAMBDAF", "%LAMBDAUF", "%FI_Y", "%FI_X", "%ASTEP",
    "%WEB_STAGE%",
    // Compressed-bent, bending and tension-bent sections.
    "%PP_NUM", "%BETA", "%N_POW", "%CX", "%CY", "%W_XN", "%W_YN", "%Y%", "%Y_MY%", "%X%", "%QY", "%QX", "%SY%", "%SX%",
    "%IY", "%IX", "%TF", "%AW%", "%AF%", "%SIGXW", "%SIGYW", "%TAUW", "%SIGXF", "%SIGYF", "%TAUF", "%GAMMA_U",
    "%DELTA4", "%WTN", "%RU", "%RYW", "%MX", "%MY", "%FI_B", "%FI_EY", "%FI_EXY", "%C%", "%CFI_Y",
    "%LAMBDA_UW_M", "%LAMBDA_UW%", "%LAMBDA_UF%", "%WCX", "%WY", "%KRIT_LAMBDAW", "%LESS_OR_MOOR_ 9",
    "%SIGMA1W", "%DELTAB", "%DELTAUB", "%FI_1", "%PSI", "%H%", "%LEF", "%E%", "%FI_RECT_EZ%", "%FI_RECT_EY%",
    "%W_ZMIN", "%W_YMIN", "%C_Y%", "%C_Z%", "%DEL_Y", "%DEL_Z", "%LAMBDA_B", "%LAMBDA_UB", "%STEP_EDGE",
    "%VALUE_N", "%IND_PLAST", "%LAMBDA_W", "%DEL_LAMB", "%SCHEMA_CONSTR", "%SCHEMA_COUNT", "%SCHEMA_LOAD",
    "%SCHEMA_UP_DOWN", "%KW", "%SIG_STAB", "%SIG_CR", "%TAU_STAB", "%TAU_CR", "%SIG_LOC%", "%SIG_LOC_CR",
    "%DEL_A", "%Concl_11", "%M13", "%M24", "%Q13", "%Q24", "%QPERF", "%WX%", "%WXC%", "%WMAX", "%WMIN", "%A_PERF",
    "%S_PERF", "%ALPHA_B%", "%FI_2%", "%MONO_PSI%", "%MONO_N%", "%MONO_H1%", "%MONO_H2%",
    // The steps of φb: the flange compressed, the flanges' second moments,
    // φ2 of its formula, l/b, the equivalent sections, the centre load.
    "%CALC_PHB_STEP", "%CALC_PHB_LOAD", "%PHB_COMPRESSED%", "%PHB_I1%", "%PHB_I2%", "%PHB_PHI2F%", "%PHB_LB%",
    "%PHB_NOTE%", "%PHB_EQB%", "%PHB_EQT%", "%PHB_TW%", "%PHB_EQIY%", "%PHB_IY_NOTE%", "%PHB_EQIX%",
    "%PHB_EQW%", "%PHB_HC%", "%PHB_PSI_TERMS%", "%PHB_TABLE%", "%PHB_EQPHI1%", "%PHB_MCR%", "%PHB_C1%",
    // The line of table Ж.2 that gave ψ, the beam without restraints that a
    // restraint in mid-span does not weaken, and the moment at the free end
    // of a cantilever with the inputs of its critical moment.
    "%PHB_PSI_LINE%", "%PHB_WR_NOTE%", "%PHB_ROW_M%", "%PHB_QL%", "%PHB_LEF2%", "%PHB_G%", "%PHB_IT%",
    "%PHB_IW%", "%PHB_ZJ%", "%PHB_ZS%", "%PHB_WAGNER%", "%PHB_WC%", "%PHB_PHI1M%", "%PHB_SHARE%",
    "%PHB_BLEND%", "%PHB_ELASTIC%", "%PHB_RULE%",
    "%STR_N%", "%STR_MX%", "%STR_MY%", "%STR_RY%", "%STR_RY_NOTE%", "%N_XZ%", "%N_YZ%", "%SHEAR_QY%", "%SUPPORT_QY%", "%SUPPORT_QX%",
    // The bending I-section: each check's own row and values.
    "%CALC_EQ_06", "%LINE_B03%", "%LINE_B07%", "%LINE_B09%", "%LINE_B12%", "%LINE_T03%", "%LINE_T07%", "%LINE_T08%",
    // The lines of the checks with their values, inserted when the check was made.
    "%LINE_B02%", "%LINE_B04%", "%LINE_B05%", "%LINE_B11%", "%LINE_B13%", "%LINE_B14%", "%LINE_B15%",
    "%LINE_C02%", "%LINE_C03%", "%LINE_C04%", "%LINE_C05%", "%LINE_C06%", "%LINE_C07%", "%LINE_C11%",
    "%LINE_C08%", "%LINE_C09%", "%LINE_C12%", "%LINE_C13%", "%LINE_T02%", "%LINE_T04%", "%PERF_OPENINGS%",
    "%AR_111%", "%WELDS_NOTE%",
    // The rule of ψ of table Ж.1 with restraints, the cut edge of an opening.
    "%PHB_PSI_RULE%", "%C_PERF%",
    // What the web panel's critical stresses, a tube's c, wall limits and
    // point of formula (44) and a round tube's resultant moments come from.
    "%FROM_SIG_CR%", "%FROM_TAU_CR%", "%FROM_SIG_LOC_CR%", "%FROM_TUBE_C06%", "%FROM_TUBE_C07%",
    "%FROM_TUBE_UW%", "%FROM_TUBE_UF%", "%TUBE_EQ_POINT%", "%TUBE_EQ_TAU0%", "%ROUND_RESULTANT%", "%FROM_TUBE_UW_C%",
    "%EQ_QY%", "%LT_MX%", "%LT_MY%", "%LT_FI_B%", "%LT_RY%", "%FLANGE_RY%", "%FLANGE_TAU%", "%FLANGE_QX%",
    "%CALC_LT_08", "%LT_LAMBDA_B%", "%LT_LAMBDA_UB%", "%LT_C1X%", "%LT_CX%", "%LT_DELTA%", "%WEB_M%", "%WEB_MPL%",
    "%AR_YZ%", "%AR_XZ%", "%FL1_F%", "%FL2_F%", "%FL1_UF%", "%FL2_UF%", "%FL1_K%", "%FL2_K%",
    "%NC_YZ%", "%NC_XZ%", "%NET_IX%", "%NET_IY%", "%W_FY%", "%DEFLECTION%", "%PLATE_STEEL%", "%PLATE_THICK%", "%PLATE_RYN%", "%PLATE_RY%", "%SECT_INPUTS%",
    "%AXIAL_R%", "%AXIAL_N%", "%TAU0_T%", "%FC_YZ%", "%FC_XZ%",
    // The forces of the own rows of (42), (107) and (116) of the bent I-sections.
    "%BENT_SHEAR_Q%", "%FIBRE_N%", "%FIBRE_MX%", "%BIAX_N%", "%BIAX_MY%", "%EQV_Q%",
    // The condition, limit and μ of the two web-stability checks of the
    // compressed-bent I-section, each of its own row.
    "%WEB_A_CFI_Y%", "%WEB_A_FI_E%", "%WEB_A_LAMBDA_UW%", "%WEB_A_K%", "%WEB_B_CFI_Y%", "%WEB_B_FI_E%",
    "%WEB_B_LAMBDA_UW%", "%WEB_B_K%",
    // Welds.
    "%WQ", "%WTEXT", "%WTINT", "%WSEXT", "%WSINT", "%WI", "%VDOWN", "%WRTV", "%WN", "%BETAF", "%BETAZ", "%KF",
    "%RWZ", "%RWF", "%T_W", "%T_F1", "%T_F2", "%T_P", "%KUFFW", "%KUFF1", "%KUFF2", "%KUFFP", "%WCHECK_01",
    "%WCHECK_02", "%WCHECK_03", "%WCHECK_04", "%WCHECK_05", "%WCHECK_06", "%WCHECK_07", "%WCHECK_08",
    "%WCHECK_09", "%WCHECK_10", "%WCHECK_11", "%WCHECK_12", "%WCHECK_13", "%WCHECK_14", "%WCHECK_15",
    "%WCHECK_16",
    // Tubes: the forces of the row of a check, the areas of the stability checks.
    "%TUBE_Q01%", "%TUBE_N05%", "%TUBE_MX05%", "%TUBE_N06%", "%TUBE_MX06%", "%TUBE_N07%", "%TUBE_MY07%",
    "%TUBE_MX10%", "%TUBE_N01%", "%TUBE_N02%", "%TUBE_A_XZ%", "%TUBE_A_YZ%", "%TUBE_Q02%", "%TUBE_SY02%",
    "%TUBE_IY02%", "%TUBE_T02%", "%TUBE_QR01%", "%TUBE_A01%", "%CIRC_B_FORCES%",
    // The moment in the plane of φe of each stability row (the other
    // plane's moment is added).
    "%TUBE_MY06%", "%TUBE_MX07%",
    // The weld checks with the forces of their own rows, and the lines of
    // the weld section of the tension-bent pass.
    "%QW_P1%", "%QW_P2%", "%QW_P3%", "%QW_P4%", "%QW_P5%", "%QW_P6%", "%QW_P7%", "%QW_P8%", "%WT_P1%",
    "%WT_P2%", "%WT_P3%", "%WT_P4%", "%WT_P5%", "%WT_P6%", "%WT_P7%", "%WT_P8%", "%WR_P5%", "%WR_P6%",
    "%WR_P7%", "%WR_P8%", "%NW1%", "%WGC%", "%WLINE_1%", "%WLINE_2%", "%WLINE_3%", "%WLINE_4%",
    "%WLINE_5%", "%WLINE_6%", "%WLINE_7%", "%WLINE_8%",
    // The deflection line: the camber subtracted from the deflection.
    "%CAMBER_NOTE%",
    // The section parameters: the element kind whose values the tables
    // print, and the coefficients φe of formulas (120), (121) of tubes.
    "%PARAM_KIND%", "%TUBE_FE120%", "%TUBE_FE121%", "%TUBE_T%",
    // What the stability coefficients of the compressed-bent checks come from.
    "%FROM_FI_E%", "%FROM_C%", "%FROM_FI_EY%", "%FROM_FI_EXY%", "%FROM_LAMBDA_UF%", "%FROM_TUBE_FE06%",
    "%FROM_TUBE_FE07%", "%FROM_TUBE_DEL06%", "%FROM_TUBE_DEL07%", "%FROM_WEB_A_UW%", "%FROM_WEB_B_UW%",
};
// clang-format on

struct Registry {
    std::vector<std::string> coefficients;
    std::vector<std::string_view> names;
    std::unordered_set<std::string_view> set;
    std::size_t longest = 0;

    Registry() {
        for (int n = 1; n <= kMaxCoefficientSlots; ++n) coefficients.push_back(CoefficientPlaceholder(n));
        names.assign(std::begin(kNames), std::end(kNames));
        names.insert(names.end(), coefficients.begin(), coefficients.end());
        // Longer names first: a name that begins another is replaced after it.
        std::stable_sort(names.begin(), names.end(),
                         [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
        for (std::string_view n : names) {
            set.insert(n);
            longest = std::max(longest, n.size());
        }
    }
};

const Registry& TheRegistry() {
    static const Registry registry;
    return registry;
}

}  // namespace

std::string CoefficientPlaceholder(int n) {
    return (n <= 9 ? "%Coeff_0" : "%Coeff_") + std::to_string(n);
}

std::string WeldFactorPlaceholder(int n) {
    return (n <= 9 ? "%WCHECK_0" : "%WCHECK_") + std::to_string(n);
}

const std::vector<std::string_view>& PlaceholderNames() {
    return TheRegistry().names;
}

bool IsPlaceholder(std::string_view name) {
    return TheRegistry().set.count(name) != 0;
}

std::string_view LongestPlaceholderAt(std::string_view text, std::size_t position) {
    const Registry& r = TheRegistry();
    if (position >= text.size()) return {};
    for (std::size_t length = std::min(r.longest, text.size() - position); length > 0; --length) {
        const std::string_view candidate = text.substr(position, length);
        const auto it = r.set.find(candidate);
        if (it != r.set.end()) return *it;
    }
    return {};
}

}  // namespace report
