#include "sectiondata/steel_grades.h"

#include <string_view>
#include <vector>

#include "platform/core/cp1251.h"

namespace sectiondata {
namespace {

// Each block lists the range bounds (mm) and, per range, Ryn / Run / Ry / Ru
// (MPa). Keys that share their values share a block.

// СП 16.13330.2017 table В.3 (sheet, universal rolled products and tubes);
// the blocks also used by ГОСТ 27772-2015 table 4 say so.
constexpr SteelGradeRanges kC235 = {1, {2, 4}, {{{235, 360, 230, 350}}}};
constexpr SteelGradeRanges kC245 = {1, {2, 20}, {{{245, 370, 240, 360}}}};
constexpr SteelGradeRanges kC255 = {  // also C255G
    4,
    {2, 3.9, 10, 20, 40},
    {{{255, 380, 250, 370}, {245, 380, 240, 370}, {245, 370, 240, 360}, {235, 370, 230, 360}}}};
constexpr SteelGradeRanges kC345 = {  // sheet only: shapes have kC345BG
    6,
    {2, 10, 20, 40, 60, 80, 160},
    {{{345, 490, 340, 480},
      {325, 470, 320, 460},
      {305, 460, 300, 450},
      {285, 450, 280, 440},
      {275, 440, 270, 430},
      {265, 430, 260, 420}}}};
constexpr SteelGradeRanges kC345K = {1, {4, 10}, {{{345, 470, 340, 460}}}};  // also C345KG
constexpr SteelGradeRanges kC355 = {6,
                                    {8, 16, 40, 60, 80, 100, 160},
                                    {{{355, 470, 350, 460},
                                      {345, 470, 340, 460},
                                      {335, 470, 330, 460},
                                      {325, 470, 320, 460},
                                      {315, 470, 310, 460},
                                      {295, 470, 285, 460}}}};
constexpr SteelGradeRanges kC355_1 = {  // C355-1, C355-K and both with G
    3,
    {8, 16, 40, 50},
    {{{355, 470, 350, 460}, {345, 470, 340, 460}, {335, 470, 330, 460}}}};
constexpr SteelGradeRanges kC355P = {2, {8, 16, 40}, {{{355, 470, 350, 460}, {345, 470, 340, 460}}}};
constexpr SteelGradeRanges kC390 = {1, {8, 50}, {{{390, 520, 380, 505}}}};  // C390, C390-1, both with G
constexpr SteelGradeRanges kC440 = {1, {8, 50}, {{{440, 540, 430, 525}}}};  // also C440G
constexpr SteelGradeRanges kC550 = {1, {8, 50}, {{{540, 640, 525, 625}}}};  // also C550G
constexpr SteelGradeRanges kC590 = {1, {8, 50}, {{{590, 685, 575, 670}}}};
constexpr SteelGradeRanges kC690 = {1, {8, 50}, {{{690, 785, 650, 745}}}};

// ГОСТ 27772-2015 table 4 where it differs from the blocks above.
constexpr SteelGradeRanges kC235G = {2, {2, 3.9, 4}, {{{235, 360, 230, 350}, {235, 360, 230, 350}}}};
constexpr SteelGradeRanges kC245G = {2, {2, 3.9, 30}, {{{245, 370, 240, 360}, {235, 370, 230, 360}}}};
constexpr SteelGradeRanges kC345G = {7,
                                     {2, 3.9, 10, 20, 40, 60, 80, 160},
                                     {{{345, 490, 335, 480},
                                       {345, 490, 335, 480},
                                       {325, 470, 315, 460},
                                       {305, 460, 300, 450},
                                       {285, 450, 280, 440},
                                       {275, 440, 270, 430},
                                       {265, 430, 260, 420}}}};
constexpr SteelGradeRanges kC355G = {6,
                                     {8, 16, 40, 60, 80, 100, 160},
                                     {{{355, 470, 350, 460},
                                       {345, 470, 340, 460},
                                       {335, 470, 330, 460},
                                       {325, 460, 320, 450},
                                       {315, 460, 310, 450},
                                       {295, 460, 285, 450}}}};
constexpr SteelGradeRanges kC590G = {1, {8, 40}, {{{590, 685, 575, 670}}}};

// СП 16.13330.2017 table В.4 (I-beams).
constexpr SteelGradeRanges kC255B = {  // also C255Б-1
    7,
    {1, 10, 20, 40, 60, 80, 100, 1000},
    {{{255, 380, 250, 370},
      {245, 370, 240, 360},
      {235, 370, 230, 360},
      {235, 370, 230, 360},
      {225, 370, 220, 360},
      {215, 370, 210, 360},
      {200, 360, 195, 350}}}};
constexpr SteelGradeRanges kC345B = {
    4,
    {1, 10, 20, 40, 60},
    {{{345, 480, 335, 470}, {325, 470, 315, 460}, {305, 460, 300, 450}, {285, 450, 280, 440}}}};
constexpr SteelGradeRanges kC345B_1 = {
    4,
    {1, 10, 20, 40, 60},
    {{{345, 490, 335, 480}, {325, 470, 315, 460}, {305, 460, 300, 450}, {285, 450, 280, 440}}}};
constexpr SteelGradeRanges kC355B = {6,
                                     {1, 20, 40, 60, 80, 100, 1000},
                                     {{{355, 470, 345, 460},
                                       {345, 470, 335, 460},
                                       {335, 470, 325, 460},
                                       {325, 460, 315, 450},
                                       {315, 460, 305, 450},
                                       {295, 460, 290, 450}}}};
constexpr SteelGradeRanges kC355B_1 = {
    3, {1, 20, 40, 60}, {{{355, 470, 345, 460}, {345, 470, 335, 460}, {335, 470, 325, 460}}}};
constexpr SteelGradeRanges kC390B = {5,
                                     {1, 30, 60, 80, 100, 1000},
                                     {{{390, 520, 380, 505},
                                       {370, 490, 360, 480},
                                       {360, 480, 350, 470},
                                       {350, 480, 340, 470},
                                       {330, 470, 320, 460}}}};
constexpr SteelGradeRanges kC440B = {5,
                                     {1, 20, 30, 80, 100, 1000},
                                     {{{440, 600, 430, 585},
                                       {430, 560, 420, 545},
                                       {420, 520, 410, 505},
                                       {400, 520, 390, 505},
                                       {380, 500, 370, 490}}}};

// ГОСТ Р 57837-2017 table 7 (I-beams).
constexpr SteelGradeRanges kC245BR = {5,
                                      {1, 10, 20, 40, 100, 1000},
                                      {{{245, 380, 240, 370},
                                        {245, 370, 240, 360},
                                        {235, 370, 230, 360},
                                        {225, 370, 220, 360},
                                        {205, 360, 200, 350}}}};
constexpr SteelGradeRanges kC255BR = {5,
                                      {1, 10, 20, 40, 100, 1000},
                                      {{{255, 380, 250, 370},
                                        {245, 370, 240, 360},
                                        {235, 370, 230, 360},
                                        {225, 370, 220, 360},
                                        {205, 360, 200, 350}}}};
constexpr SteelGradeRanges kC345BR = {  // also C345Б-1R
    5,
    {1, 10, 20, 40, 100, 1000},
    {{{345, 480, 340, 470},
      {325, 470, 320, 460},
      {305, 460, 300, 450},
      {285, 450, 280, 440},
      {275, 440, 270, 430}}}};
constexpr SteelGradeRanges kC355BR = {6,
                                      {1, 20, 40, 60, 80, 100, 1000},
                                      {{{355, 480, 350, 470},
                                        {345, 470, 340, 460},
                                        {335, 470, 330, 460},
                                        {325, 460, 320, 450},
                                        {315, 460, 310, 450},
                                        {295, 450, 290, 440}}}};
constexpr SteelGradeRanges kC390BR = {6,
                                      {1, 20, 40, 60, 80, 100, 1000},
                                      {{{390, 530, 380, 520},
                                        {375, 520, 370, 510},
                                        {360, 510, 350, 500},
                                        {345, 500, 340, 490},
                                        {330, 490, 320, 480},
                                        {315, 480, 310, 470}}}};
constexpr SteelGradeRanges kC440BR = {6,
                                      {1, 20, 40, 60, 80, 100, 1000},
                                      {{{440, 590, 430, 580},
                                        {425, 580, 410, 570},
                                        {410, 570, 400, 560},
                                        {395, 560, 390, 550},
                                        {380, 550, 370, 540},
                                        {365, 540, 360, 530}}}};

// ГОСТ 27772-2015 table 5 (shapes) with the design values of СП 16.13330.2017
// table В.5. Shapes are rolled 4 to 40 mm thick: no range of this table goes
// below or above, so C345 of shapes has a block of its own, not the sheet
// block of table В.3 (2-160 mm, Run 490 up to 10 mm).
constexpr SteelGradeRanges kC245BG = {2, {4, 20, 40}, {{{245, 370, 240, 360}, {235, 370, 230, 360}}}};
constexpr SteelGradeRanges kC255BG = {
    3, {4, 10, 20, 40}, {{{255, 380, 250, 370}, {245, 370, 240, 360}, {235, 370, 230, 360}}}};
constexpr SteelGradeRanges kC345BG = {
    3, {4, 10, 20, 40}, {{{345, 480, 340, 470}, {325, 470, 320, 460}, {305, 460, 300, 450}}}};
constexpr SteelGradeRanges kC345KBG = {1, {4, 10}, {{{345, 480, 340, 470}}}};
constexpr SteelGradeRanges kC355BG = {2, {8, 16, 40}, {{{355, 470, 350, 460}, {345, 480, 340, 470}}}};
constexpr SteelGradeRanges kC355_1BG = {2, {8, 16, 40}, {{{355, 480, 350, 470}, {345, 480, 340, 470}}}};
constexpr SteelGradeRanges kC375BG = {
    3, {4, 10, 20, 40}, {{{375, 510, 370, 500}, {355, 490, 350, 480}, {335, 480, 330, 470}}}};
constexpr SteelGradeRanges kC390BG = {
    3, {8, 10, 20, 40}, {{{390, 520, 380, 505}, {380, 500, 370, 480}, {370, 490, 360, 480}}}};

// Keys kept from earlier versions of the table; no material dialog offers
// them, but a stored project may still name one.
constexpr SteelGradeRanges kOld220 = {2, {0, 5, 100}, {{{220, 200, 215, 125}, {220, 200, 215, 125}}}};
constexpr SteelGradeRanges kOldKhp = {2, {0, 5, 100}, {{{230, 300, 225, 135}, {230, 300, 225, 135}}}};
constexpr SteelGradeRanges kOld250 = {2, {0, 5, 100}, {{{250, 330, 245, 140}, {250, 330, 245, 140}}}};
constexpr SteelGradeRanges kOld280 = {2, {0, 5, 100}, {{{280, 360, 270, 155}, {280, 360, 270, 155}}}};
constexpr SteelGradeRanges kOld320 = {2, {0, 5, 100}, {{{320, 390, 310, 180}, {320, 390, 310, 180}}}};
constexpr SteelGradeRanges kOld350 = {2, {0, 5, 100}, {{{350, 420, 330, 190}, {350, 420, 330, 190}}}};

struct KeyedBlock {
    std::string_view utf8Key;
    const SteelGradeRanges* ranges;
};

// In the order the material dialog offers the grades of each table.
constexpr KeyedBlock kKeys[] = {
    // СП 16.13330.2017, table В.3
    {"C235", &kC235},
    {"C245", &kC245},
    {"C255", &kC255},
    {"C345", &kC345},
    {"C345K", &kC345K},
    {"C355", &kC355},
    {"C355-1", &kC355_1},
    {"C355-K", &kC355_1},
    {"C355П", &kC355P},
    {"C390-1", &kC390},
    {"C390", &kC390},
    {"C440", &kC440},
    {"C550", &kC550},
    {"C590", &kC590},
    {"C690", &kC690},
    // ГОСТ 27772-2015, table 4
    {"C235G", &kC235G},
    {"C245G", &kC245G},
    {"C255G", &kC255},
    {"C345G", &kC345G},
    {"C345KG", &kC345K},
    {"C355G", &kC355G},
    {"C355-1G", &kC355_1},
    {"C355-KG", &kC355_1},
    {"C355ПG", &kC355P},
    {"C390-1G", &kC390},
    {"C390G", &kC390},
    {"C440G", &kC440},
    {"C550G", &kC550},
    {"C590G", &kC590G},
    // СП 16.13330.2017, table В.4
    {"C255Б", &kC255B},
    {"C255Б-1", &kC255B},
    {"C345Б", &kC345B},
    {"C345Б-1", &kC345B_1},
    {"C355Б", &kC355B},
    {"C355Б-1", &kC355B_1},
    {"C390Б", &kC390B},
    {"C440Б", &kC440B},
    // ГОСТ Р 57837-2017, table 7
    {"C245БR", &kC245BR},
    {"C255БR", &kC255BR},
    {"C345БR", &kC345BR},
    {"C345Б-1R", &kC345BR},
    {"C355БR", &kC355BR},
    {"C390БR", &kC390BR},
    {"C440БR", &kC440BR},
    // ГОСТ 27772-2015, table 5
    {"C245BG", &kC245BG},
    {"C255BG", &kC255BG},
    {"C345BG", &kC345BG},
    {"C345KBG", &kC345KBG},
    {"C355BG", &kC355BG},
    {"C355-1BG", &kC355_1BG},
    {"C375BG", &kC375BG},
    {"C390BG", &kC390BG},
    // Earlier keys
    {"220", &kOld220},
    {"ХП,ПК", &kOldKhp},
    {"250", &kOld250},
    {"280", &kOld280},
    {"320", &kOld320},
    {"350", &kOld350},
};

std::vector<SteelGradeRow> BuildTable() {
    std::vector<SteelGradeRow> rows;
    rows.reserve(std::size(kKeys));
    for (const KeyedBlock& k : kKeys) rows.push_back({platform::Utf8ToCp1251(k.utf8Key), k.ranges});
    return rows;
}

}  // namespace

std::span<const SteelGradeRow> SteelGradeTable() {
    static const std::vector<SteelGradeRow> table = BuildTable();
    return table;
}

}  // namespace sectiondata
