#!/usr/bin/env python3
"""Writes the compiled-in catalogue tables of the program from the
transcribed figures of the standards (UTF-8 CSV files).

    python3 tools/make_catalogue_tables.py <folder of the CSV files>

Output: sectiondata/catalogue_data_rolled.cpp and
sectiondata/catalogue_data_tubes.cpp (committed; run again only when the
figures change). The tables keep the standards' units (mm for dimensions,
cm2, cm3, cm4, kg/m; radii of gyration of the rolled series in mm, of the
tubes in cm); the loaders of TStandartProfil convert them.

Rolled I-beams, ГОСТ Р 57837-2017: series 11..16 in the order of the files.
Series 12 continues with 80Ш1..100Ш4 of СТО АСЧМ 20-93, whose radii of
gyration are given in cm and are written here in mm so that the series keeps
one unit. Designations: Latin K and C in the column and pile series 13 and 14.

Bent closed profiles, ГОСТ 30245-2012: A, mass and I as printed; W = 2I/h
per axis, i = sqrt(I/A), h - 2R and b - 2R from the printed R, and the last
column the area of the profile over its outer perimeter with the corner arcs
(mm). Rows whose figures contradict their own geometry take the value that
the geometry gives (outer corner radius R, inner R - t, mass = 0.785 A of
that geometry).

Welded round tubes, ГОСТ Р 58064-2018: every column from the exact annulus
(D <= 530 mm), rounded to 3 decimals; the last column is A / (pi D) in mm.
"""
import csv
import math
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def rnd(x, digits):
    """x rounded half up to `digits` decimals, as a float."""
    q = Decimal(1).scaleb(-digits)
    return float(Decimal(repr(x)).quantize(q, rounding=ROUND_HALF_UP))


def num(text):
    return float(Decimal(text))


def cpp_num(x):
    r = repr(float(x))
    if r.endswith('.0'):
        r = r[:-2]
    return r


# ---------------------------------------------------------------- I-beams

ROLLED_FILES = [
    (11, 'gost_r_57837_B.csv'),
    (12, 'gost_r_57837_Sh.csv'),
    (13, 'gost_r_57837_K.csv'),
    (14, 'gost_r_57837_C.csv'),
    (15, 'gost_r_57837_DB.csv'),
    (16, 'gost_r_57837_DK.csv'),
]
ROLLED_KEYS = ['h_mm', 'b_mm', 'tw_mm', 'tf_mm', 'A_cm2', 'mass_kg_per_m', 'Ix_cm4', 'Wx_cm3', 'Sx_cm3',
               None, 'Iy_cm4', None, None, 'r_mm']


def designation(code, text):
    if code == 13:
        text = text.replace('К', 'K')
    if code == 14:
        text = text.replace('С', 'C')
    return text


def rolled_row(code, rec):
    row = []
    for k, key in enumerate(ROLLED_KEYS):
        if key is not None:
            row.append(num(rec[key]))
        elif k == 9:  # major radius of gyration, mm
            row.append(num(rec['ix_mm']) if 'ix_mm' in rec else float(Decimal(rec['ix_cm']) * 10))
        elif k == 11:
            wy = [c for c in rec if c.startswith('Wy_cm3')][0]
            row.append(num(rec[wy]))
        elif k == 12:
            if 'iy_cm' in rec:
                row.append(float(Decimal(rec['iy_cm']) * 10))
            else:
                iy = [c for c in rec if c.startswith('iy_mm')][0]
                row.append(num(rec[iy]))
    return designation(code, rec['designation']), row


# Rows of the transcription that differ from ГОСТ Р 57837-2017: 20Б0 is no
# row of the standard's Б series (10Б1 to 70Б4, 49 rows); 70Б2 has a web of
# 12.5 mm and 13С1 is 126.5 x 114 with tw = tf = 9, r = 12. Their properties
# follow the rule that reproduces every other row of the series: A, Ix, Iy, Sx
# of the flanges, the web and four root fillets of radius r; Wx = 2 Ix / h,
# Wy = 2 Iy / b, i = sqrt(I / A), mass = 0.785 A; rounded as the tables print.
DROPPED_ROWS = {(11, '20Б0')}
CORRECTED_ROWS = {
    (11, '70Б2'): (697, 260, 12.5, 18.5, 24),
    (14, '13С1'): (126.5, 114, 9, 9, 12),
}


def rolled_properties(h, b, tw, tf, r):
    """Columns 0-13 of a rolled I-beam from its dimensions (mm)."""
    fillet = r * r - math.pi * r * r / 4  # area of one root fillet
    # first and second moments of one fillet about the flange face and the web face
    s0 = r ** 3 / 2 - (math.pi * r ** 3 / 4 - r ** 3 / 3)
    i0 = r ** 4 / 3 - (math.pi * r ** 4 / 4 - 2 * r ** 4 / 3 + math.pi * r ** 4 / 16)
    c = h / 2 - tf
    A = 2 * b * tf + (h - 2 * tf) * tw + 4 * fillet
    Ix = b * h ** 3 / 12 - (b - tw) * (h - 2 * tf) ** 3 / 12 + 4 * (c * c * fillet - 2 * c * s0 + i0)
    Iy = 2 * tf * b ** 3 / 12 + (h - 2 * tf) * tw ** 3 / 12 + 4 * (tw * tw / 4 * fillet + tw * s0 + i0)
    Sx = b * tf * (h - tf) / 2 + c * c * tw / 2 + 2 * (c * fillet - s0)
    A, Ix, Iy, Sx = A / 100, Ix / 1e4, Iy / 1e4, Sx / 1e3
    return [h, b, tw, tf, rnd(A, 2), rnd(0.785 * A, 2), rnd(Ix, 2), rnd(2 * Ix / (h / 10), 1), rnd(Sx, 2),
            rnd(math.sqrt(Ix / A) * 10, 2), rnd(Iy, 2), rnd(2 * Iy / (b / 10), 2), rnd(math.sqrt(Iy / A) * 10, 2),
            r]


def load_rolled(folder):
    series = {}
    for code, name in ROLLED_FILES:
        rows = []
        for rec in csv.DictReader(open(os.path.join(folder, name), encoding='utf-8')):
            if (code, rec['designation']) in DROPPED_ROWS:
                continue
            des, row = rolled_row(code, rec)
            if (code, rec['designation']) in CORRECTED_ROWS:
                row = rolled_properties(*CORRECTED_ROWS[(code, rec['designation'])])
            rows.append((des, row))
        if code == 12:
            extra = os.path.join(folder, 'closest', 'sto_asch_20-93_Sh_80-100.csv')
            rows += [rolled_row(code, r) for r in csv.DictReader(open(extra, encoding='utf-8'))]
        series[code] = rows
    return series


# ---------------------------------------------------------- closed profiles

def rounded_rect(b, h, rho):
    """Area and second moments (about the axes parallel to b and to h) of a
    b x h rectangle with four corner arcs of radius rho."""
    q = math.pi * rho * rho / 4  # quarter disc
    e = 4 * rho / (3 * math.pi)
    area = b * h - (4 - math.pi) * rho * rho

    def inertia(w, d):  # about the axis parallel to w, depth d
        core = w * (d - 2 * rho) ** 3 / 12
        bands = 2 * ((w - 2 * rho) * rho ** 3 / 12 + (w - 2 * rho) * rho * (d / 2 - rho / 2) ** 2)
        c = d / 2 - rho
        discs = 4 * (math.pi * rho ** 4 / 16 + q * c * c + 2 * q * c * e)
        return core + bands + discs

    return area, inertia(b, h), inertia(h, b)


def profile_geometry(h, b, t, R):
    """Area (cm2), Ix, Iy (cm4) of a closed profile h x b x t with outer corner
    radius R and inner R - t; the outer perimeter with its arcs (mm)."""
    ao, ixo, iyo = rounded_rect(b, h, R)
    ai, ixi, iyi = rounded_rect(b - 2 * t, h - 2 * t, R - t)
    perimeter = 2 * (b + h) - 8 * R + 2 * math.pi * R
    return (ao - ai) / 100, (ixo - ixi) / 1e4, (iyo - iyi) / 1e4, perimeter


# Rows whose minor-axis I departs from the thin-walled geometry by about 1 %:
# the same smooth departure as their neighbours of the same narrow size with
# thick walls, which the standard prints without a note. Not a defect; the
# printed figure stays.
SYSTEMATIC_IY = {'60x30x5.5', '60x30x6', '100x40x7', '120x40x7', '160x40x6.5', '160x40x7', '200x40x6.5',
                 '200x40x7'}


def closed_profiles(folder, name, rect, hmax=None):
    rows, defects = [], []
    for rec in csv.DictReader(open(os.path.join(folder, 'found2', name), encoding='utf-8')):
        h, b, t, R = (num(rec[k]) for k in ('h_mm', 'b_mm', 't_mm', 'R_mm'))
        if hmax is not None and h > hmax:
            continue
        A = num(rec['A_cm2'])
        mass = num(rec['mass_kg_per_m'])
        Ix = num(rec['Ix_cm4' if rect else 'I_cm4'])
        Iy = num(rec['Iy_cm4']) if rect else Ix
        gA, gIx, gIy, perimeter = profile_geometry(h, b, t, R)
        note = rec['source_check_note'].strip()
        fixed = []
        if note and rec['designation'] in SYSTEMATIC_IY:
            defects.append((rec['designation'], note, ['kept as printed (systematic)']))
        elif note:
            if 'A differs' in note:
                A = rnd(gA, 2)
                fixed.append('A')
            if 'I differs' in note or 'Ix differs' in note:
                Ix = rnd(gIx, 2)
                fixed.append('I' if not rect else 'Ix')
            if rect and 'Iy differs' in note:
                Iy = rnd(gIy, 2)
                fixed.append('Iy')
            if 'mass differs' in note or 'A' in fixed:
                mass = rnd(0.785 * gA, 2)
                fixed.append('mass')
            defects.append((rec['designation'], note, fixed))
        W_x = rnd(2 * Ix / (h / 10), 3)
        i_x = rnd(math.sqrt(Ix / A), 3)
        last = rnd(gA * 100 / perimeter, 3)
        if rect:
            W_y = rnd(2 * Iy / (b / 10), 3)
            i_y = rnd(math.sqrt(Iy / A), 3)
            rows.append([h, b, t, R, h - 2 * R, b - 2 * R, A, mass, Ix, W_x, i_x, Iy, W_y, i_y, last])
        else:
            rows.append([h, b, t, R, h - 2 * R, A, mass, Ix, W_x, i_x, last])
    return rows, defects


def round_tubes(folder):
    rows = []
    src = os.path.join(folder, 'closest', 'gost_r_58064_xlsx_superset.csv')
    for rec in csv.DictReader(open(src, encoding='utf-8')):
        D, t = num(rec['D_mm']), num(rec['t_mm'])
        if D > 530:
            continue
        d = D - 2 * t
        A = math.pi / 4 * (D * D - d * d) / 100
        I = math.pi / 64 * (D ** 4 - d ** 4) / 1e4
        W = 2 * I / (D / 10)
        i = math.sqrt(I / A)
        rows.append([D, t, rnd(A, 3), rnd(0.785 * A, 3), rnd(I, 3), rnd(W, 3), rnd(i, 3),
                     rnd(A * 100 / (math.pi * D), 3)])
    return rows


# ------------------------------------------------------------------ output

HEADER = ('// Generated by tools/make_catalogue_tables.py from the transcribed figures\n'
          '// of the standards; edit the generator, not this file.\n')


def write_rolled(series, path):
    out = [HEADER, '#include "sectiondata/catalogue_data.h"\n\nnamespace sectiondata::catalogue {\n',
           'namespace {\n']
    names = {11: 'B', 12: 'Sh', 13: 'K', 14: 'C', 15: 'DB', 16: 'DK'}
    for code, rows in series.items():
        out.append(f'\n// ГОСТ Р 57837-2017, series {code}: {len(rows)} rows, {rows[0][0]} to {rows[-1][0]}.\n'
                   '// h, b, tw, tf (mm), A (cm2), mass (kg/m), Ix (cm4), Wx (cm3), Sx (cm3), ix (mm),\n'
                   '// Iy (cm4), Wy (cm3), iy (mm), r (mm).\n')
        if code == 12:
            out.append('// 80Ш1 to 100Ш4: СТО АСЧМ 20-93 (radii of gyration given there in cm).\n')
        out.append(f'constexpr RolledRow kRows{names[code]}[] = {{\n')
        for name, row in rows:
            out.append(f'    {{"{name}", {{{", ".join(cpp_num(v) for v in row)}}}}},\n')
        out.append('};\n')
    out.append('\n}  // namespace\n\nstd::span<const RolledRow> RolledSeriesRows(int code) {\n'
               '    switch (code) {\n')
    for code in series:
        out.append(f'        case {code}:\n            return kRows{names[code]};\n')
    out.append('        default:\n            return {};\n    }\n}\n\n}  // namespace sectiondata::catalogue\n')
    open(path, 'w', encoding='utf-8').write(''.join(out))


def write_tubes(square, square_defects, rect, rect_defects, roundt, path):
    out = [HEADER, '#include "sectiondata/catalogue_data.h"\n\nnamespace sectiondata::catalogue {\n',
           'namespace {\n']

    def table(name, cols, rows, comment, defects):
        out.append('\n' + comment)
        if defects:
            out.append('// Rows whose printed figures contradict their own geometry; the value\n'
                       '// named is the one the geometry gives (mass = 0.785 A of the geometry):\n')
            for des, note, fixed in defects:
                what = ', '.join(fixed) if fixed else 'nothing to replace (W and i are derived here)'
                out.append(f'//   {des}: {note} -> {what}\n')
        out.append(f'constexpr double {name}[][{cols}] = {{\n')
        for row in rows:
            out.append('    {' + ', '.join(cpp_num(v) for v in row) + '},\n')
        out.append('};\n')

    table('kSquare', 11, square,
          f'// ГОСТ 30245-2012 square profiles up to 400x400: {len(square)} rows.\n'
          '// h, b, t, R, h-2R (mm), A (cm2), mass (kg/m), I (cm4), W (cm3), i (cm),\n'
          '// A over the outer perimeter (mm).\n', square_defects)
    table('kRect', 15, rect,
          f'// ГОСТ 30245-2012 rectangular profiles: {len(rect)} rows.\n'
          '// h, b, t, R, h-2R, b-2R (mm), A (cm2), mass (kg/m), Ix (cm4), Wx (cm3), ix (cm),\n'
          '// Iy (cm4), Wy (cm3), iy (cm), A over the outer perimeter (mm); x is parallel to b.\n',
          rect_defects)
    table('kRound', 8, roundt,
          f'// ГОСТ Р 58064-2018 welded round tubes, D up to 530 mm: {len(roundt)} rows.\n'
          '// D, t (mm), A (cm2), mass (kg/m), I (cm4), W (cm3), i (cm), A / (pi D) (mm).\n', [])
    out.append('\n}  // namespace\n\nTubeSeriesTable TubeSeriesRows(int code) {\n'
               '    switch (code) {\n'
               '        case 8:\n            return {&kSquare[0][0], std::size(kSquare), 11};\n'
               '        case 9:\n            return {&kRect[0][0], std::size(kRect), 15};\n'
               '        case 10:\n            return {&kRound[0][0], std::size(kRound), 8};\n'
               '        default:\n            return {};\n    }\n}\n\n}  // namespace sectiondata::catalogue\n')
    open(path, 'w', encoding='utf-8').write(''.join(out))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else '.'
    series = load_rolled(folder)
    square, sq_def = closed_profiles(folder, 'gost_30245-2012_square.csv', False, hmax=400)
    rect, re_def = closed_profiles(folder, 'gost_30245-2012_rect.csv', True)
    roundt = round_tubes(folder)
    write_rolled(series, os.path.join(ROOT, 'sectiondata', 'catalogue_data_rolled.cpp'))
    write_tubes(square, sq_def, rect, re_def, roundt, os.path.join(ROOT, 'sectiondata', 'catalogue_data_tubes.cpp'))
    for code, rows in series.items():
        print(code, len(rows), rows[0][0], rows[-1][0])
    print('square', len(square), 'rect', len(rect), 'round', len(roundt))


if __name__ == '__main__':
    main()
