#pragma once
// The slots of the report blocks that the report reads, by meaning. The
// executors write them at the end of each element kind; a slot keeps the
// value of the last kind that wrote it, and one that no kind of the run
// wrote reads 0 (the blocks are cleared at the start of every run).
//
// Units: the three row records (125, 132, 139) hold a design row as the
// DesignRow does, kN and kN*m; every other force is in N and N*mm, stresses
// in MPa, lengths in mm.
namespace checks::report_slots {

// The section (slots 1..11 are the SectionRecord image).
inline constexpr int kSectionTw = 1;
inline constexpr int kSectionHw = 2;
inline constexpr int kSectionT1 = 4;

// Dimensions of the governing case.
inline constexpr int kHeight = 114;              // h (tubes H)
inline constexpr int kWidth = 115;               // b1 (tubes B)
inline constexpr int kWebHeight = 117;           // hw (tubes H)
inline constexpr int kEffectiveWebHeight = 120;  // hef (tubes the flat height)
inline constexpr int kEffectiveOverhang = 123;   // b1 (tubes the flat width)
inline constexpr int kElementArea = 124;         // Ad of the governing element

// Row records: N, (reserved), My, Qz, Mz, Qy of a DesignRow, kN and kN*m.
inline constexpr int kTensionRow = 125;      // the governing tension row (kind 0)
inline constexpr int kCompressionRow = 132;  // the governing compression row (kind 1)
inline constexpr int kGoverningRow = 139;    // the governing row of the bent kinds
inline constexpr int kRowN = 0;
inline constexpr int kRowMy = 2;
inline constexpr int kRowQz = 3;
inline constexpr int kRowMz = 4;
inline constexpr int kRowQy = 5;

// Steel.
inline constexpr int kGammaU = 197;
inline constexpr int kRyn = 198;
inline constexpr int kRu = 199;
inline constexpr int kRy = 200;
inline constexpr int kRyWeb = 201;
inline constexpr int kRs = 202;

// Slenderness.
inline constexpr int kFlangeToWebArea = 203;  // αf
inline constexpr int kLambdaW = 204;          // λ̄w
inline constexpr int kLambdaUw = 205;         // λ̄uw
inline constexpr int kLambdaF = 206;          // λ̄f of the governing flange overhang
inline constexpr int kLambdaUf = 207;         // λ̄uf
inline constexpr int kLambdaF1 = 210;
inline constexpr int kLambdaF2 = 211;
inline constexpr int kLambdaX = 212;     // λx, plane XZ
inline constexpr int kLambdaXBar = 213;  // λ̄x
inline constexpr int kLambdaY = 214;     // λy, plane XY
inline constexpr int kLambdaYBar = 215;  // λ̄y
inline constexpr int kLambdaUx = 222;    // λu in the plane XZ
inline constexpr int kLambdaUy = 223;    // λu in the plane XY

// Stability coefficients.
inline constexpr int kPhiX = 228;
inline constexpr int kPhiE = 229;
inline constexpr int kPhiY = 230;
inline constexpr int kPhiB = 232;
inline constexpr int kPhiEy = 233;   // formula (116)
inline constexpr int kPhiExy = 234;  // formula (116)
// Tubes: the stability checks at position 6 (My with c_x, δx, W_x and φe of
// the plane XY) and at position 7 (Mz with c_y, δy, W_y and φe of the plane
// XZ) of the compressed-bent list; the window names them by the plane of
// their φe, formulas (121) and (120).
inline constexpr int kTubePhiE121 = 235;
inline constexpr int kTubePhiE120 = 236;
inline constexpr int kTubeW120 = 237;
inline constexpr int kTubeW121 = 238;
inline constexpr int kTubeDelta120 = 239;
inline constexpr int kTubeDelta121 = 240;
inline constexpr int kTubeC120 = 252;
inline constexpr int kTubeC121 = 253;

// Section values of the checks.
inline constexpr int kWxMin = 244;
inline constexpr int kWyMin = 245;
inline constexpr int kTubeSx = 260;        // compressed-bent tubes: Sx
inline constexpr int kStaticMoment = 261;  // Sx of the half section (compressed-bent tubes: Sy)
inline constexpr int kIx = 262;
inline constexpr int kIy = 263;
inline constexpr int kTw = 264;
inline constexpr int kTf = 265;
inline constexpr int kWebArea = 266;
inline constexpr int kFlangeArea = 267;  // bending: the flanges that carry Qy (formula (55))
// Tubes (which have no Aw, Af of their own): the area each stability check
// used, A or the A_d of slender walls, in the plane XZ (formulas (7), (120))
// and XY (formulas (7), (121)).
inline constexpr int kTubeStabilityAreaXz = 266;
inline constexpr int kTubeStabilityAreaXy = 267;
// Tubes: the values of the shear check of the plane XY (position 2 of the
// bent lists: Sy, Iy, the wall t) and the area of the resultant shear of a
// round tube (position 1).
inline constexpr int kTubeShearXySy = 150;
inline constexpr int kTubeShearXyIy = 151;
inline constexpr int kTubeShearXyT = 152;
inline constexpr int kRoundTubeShearArea = 153;

// Equivalent stresses (formula (44)), MPa.
inline constexpr int kWebSigmaX = 268;
inline constexpr int kWebSigmaY = 269;
inline constexpr int kWebTau = 270;
inline constexpr int kFlangeSigmaX = 271;
inline constexpr int kFlangeSigmaY = 272;
inline constexpr int kFlangeTau = 273;
// Tubes (which have no flanges of their own): τ0 at the neutral axis of the
// walls, the second condition of their formula (44), of the row of its factor.
inline constexpr int kTubeShearAtAxis = 273;

// The web check of 8.5.3: the limit of λ̄w and the stress at the web edge.
inline constexpr int kWebSlendernessLimit = 274;
inline constexpr int kWebEdgeStress = 278;
// Lateral-torsional stability (8.4.1).
inline constexpr int kWcx = 275;
inline constexpr int kWy = 276;
// Formula (107).
inline constexpr int kTensileFibreModulus = 277;
inline constexpr int kDelta107 = 310;
// Deflection.
inline constexpr int kDeflection = 279;
inline constexpr int kDeflectionLimit = 280;

// Strength by formula (105) and (106).
inline constexpr int kBeta = 281;
inline constexpr int kCx = 282;
inline constexpr int kCy = 283;
inline constexpr int kPlasticN = 285;         // |N| of formula (105), N
inline constexpr int kPlasticExponent = 286;  // n
inline constexpr int kFibreY = 287;           // y of formula (106)
inline constexpr int kFibreX = 288;           // x of formula (106)
// c of 9.2.4.
inline constexpr int kOutOfPlaneC = 284;

inline constexpr int kNetArea = 289;
inline constexpr int kStabilityArea = 290;  // the area of formula (109)

// The record of φb.
inline constexpr int kPhi1 = 291;
inline constexpr int kPsi = 292;
inline constexpr int kPhiBHeight = 293;
inline constexpr int kPhiBLength = 294;
inline constexpr int kModulusE = 295;

// The web of the bending checks.
inline constexpr int kWebCase = 296;  // low half: 0 slenderness only, 1 the panel, 2 plastic
// High half: 1 when the middle of the web (τ0/(Rs·γc)) gives the factor of
// the web's equivalent-stress check, 0 when an edge does (formula (44)); the
// middle's N/A, 0 and τ0 are then in 268..270.
inline constexpr int kWebEquivalentMiddle = 296;
// The Ry of the flange whose formula (44) gives the flanges' factor.
inline constexpr int kFlangeEquivalentRy = 300;
// τ of the flanges in their plane (the largest of the rows), MPa.
inline constexpr int kFlangeShearStress = 248;
inline constexpr int kWebNoCheckLimit = 297;  // 3.2, 3.5 or 2.5
inline constexpr int kPanelSigma = 301;
inline constexpr int kPanelSigmaCr = 302;
inline constexpr int kPanelTau = 303;
inline constexpr int kPanelTauCr = 304;
inline constexpr int kPanelSigmaLoc = 305;
inline constexpr int kPanelSigmaLocCr = 306;
inline constexpr int kRatioR = 307;          // R of the plastic web check
inline constexpr int kAlphaPlastic = 308;    // α of the plastic web check
inline constexpr int kStiffenerLimit = 309;  // λ̄w above which stiffeners are needed
inline constexpr int kStepCheck = 311;       // second byte: the step check was made
inline constexpr int kStepCheckByte = 1;
inline constexpr int kStepMax = 312;  // amax
inline constexpr int kLambdaB = 313;
inline constexpr int kLambdaUb = 314;
inline constexpr int kStiffenerStep = 315;  // a as set

// Factors of the slenderness limits.
inline constexpr int kSlendernessK = 316;
inline constexpr int kWebLimitK = 317;
inline constexpr int kFlangeLimitK = 318;
inline constexpr int kWebLimitOf94 = 319;  // λ̄uw of the web checks of 9.4

// The perforated web.
inline constexpr int kPerforM13 = 329;
inline constexpr int kPerforM24 = 330;
inline constexpr int kPerforQ13 = 331;
inline constexpr int kPerforQ24 = 332;
inline constexpr int kPerforQ = 333;
inline constexpr int kPerforW = 334;
inline constexpr int kPerforWmin = 335;
inline constexpr int kPerforWmax = 336;

}  // namespace checks::report_slots

namespace checks::weld_slots {

inline constexpr int kQz = 0;
inline constexpr int kS1 = 1;
inline constexpr int kS2 = 2;
inline constexpr int kIx = 3;
inline constexpr int kT1 = 4;
inline constexpr int kT2 = 5;
inline constexpr int kF = 6;
inline constexpr int kV2 = 7;
inline constexpr int kNw = 8;
inline constexpr int kBetaF = 9;
inline constexpr int kBetaZ = 10;
inline constexpr int kKf = 11;
inline constexpr int kRwf = 12;
inline constexpr int kRwz = 13;
inline constexpr int kTw = 14;
inline constexpr int kT1Thickness = 15;
inline constexpr int kT2Thickness = 16;
inline constexpr int kTp = 17;
inline constexpr int kLegMin = 18;   // 18..21: the smallest legs
inline constexpr int kFactors = 22;  // 22 + k: the factor of weld check k (0..23)

}  // namespace checks::weld_slots
