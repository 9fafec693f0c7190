#!/usr/bin/env python3
"""Re-evaluation of the welded I-section design formulas for the tests of
welded_design_test.cpp: the start heights, algorithm 1 pass by pass and
algorithm 2 with its start estimate and refinements. Written from the
formulas, not from the program; run it to print the expected values.

Steels (design resistance Ry, MPa, by range of thickness, mm; a thickness
on an inner bound belongs to the range that ends there):
  C345: 2-10: 340, 10-20: 320, 20-40: 300, 40-60: 280, 60-80: 270, 80-160: 260
  C255: 2-3.9: 250, 3.9-10: 240, 10-20: 240, 20-40: 230
  C390: 8-50: 380
E = 206000 MPa. Plate thicknesses: the reduced list of ГОСТ 19903-74*.
"""
import math

E = 206000.0
STEELS = {
    "C345": ([2, 10, 20, 40, 60, 80, 160], [340, 320, 300, 280, 270, 260]),
    "C255": ([2, 3.9, 10, 20, 40], [250, 240, 240, 230]),
    "C390": ([8, 50], [380]),
}
REDUCED = [4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40, 42, 45, 50, 60, 80, 100, 120,
           140, 160]


def ry(grade, t):
    bounds, values = STEELS[grade]
    if t < bounds[0] or t > bounds[-1]:
        return None
    for i in range(len(values)):
        if t <= bounds[i + 1]:
            return values[i]


def ry_design(grade, t):
    """Ry of a plate in the design: a plate thinner than the first bound is
    taken at that bound (the design raises it there before any check); above
    the last bound there is none (the lookup's box and status 100)."""
    return ry(grade, max(t, STEELS[grade][0][0]))


def lower_bound(grade, t):
    bounds, _ = STEELS[grade]
    for i in range(len(bounds) - 1):
        if t <= bounds[i + 1]:
            return bounds[i]
    return bounds[0]


def plate(t, lst=REDUCED):
    for e in lst:
        if abs(e - t) < 0.01 or e >= t:
            return e
    return lst[-1]


def up(x, step):
    return step * math.ceil(x / step)


def down(x, step):
    return step * math.floor(x / step)


def props(tw, hw, b1, t1, b2, t2):
    """A, Ix, y0 (from the outer face of flange 1), H of a welded I-section."""
    a1, aw, a2 = b1 * t1, hw * tw, b2 * t2
    A = a1 + aw + a2
    y0 = (a1 * t1 / 2 + aw * (t1 + hw / 2) + a2 * (t1 + hw + t2 / 2)) / A
    H = t1 + hw + t2
    Ix = (b1 * t1 ** 3 + tw * hw ** 3 + b2 * t2 ** 3) / 12 + a1 * (y0 - t1 / 2) ** 2 + \
        aw * (t1 + hw / 2 - y0) ** 2 + a2 * (t1 + hw + t2 / 2 - y0) ** 2
    return A, Ix, y0, H


def start_height(N, My, lam0, Ry):
    return max(math.sqrt(lam0 * abs(N) / (2 * Ry)), (3 * lam0 * abs(My) / (2 * Ry)) ** (1 / 3))


S = dict(gamma_c=1.0, lam0=100.0, a=1000.0, dl=1.0, dw=1.0, df=1.0, hstep=5.0, bstep=5.0,
         minH=300.0, maxH=1000.0, mintw=6.0, maxtw=20.0, mintf=10.0, maxtf=40.0, minb=200.0, maxb=800.0)


def alg1(grade, sec, N, My, Qz, form=0, equal=True, s=S):
    """Algorithm 1 with the size limits off; prints every pass."""
    c3 = lambda x: x ** 0.33333333
    tw, hw, b1, t1, b2, t2 = sec
    lo = lower_bound(grade, max(t1, t2))
    Ry0 = ry(grade, lo)
    df = max(s["df"], 1.15)
    M = abs(My)
    n = abs(N)
    Q = abs(Qz)
    lam0 = s["lam0"]
    k = math.sqrt(E / Ry0)
    psi0 = 0.375 * n * c3(lam0 / (M * M * Ry0))
    print(f"  Ry0 {Ry0}  k {k:.4f}  psi0 {psi0:.4f}")
    if psi0 > 1:
        M = math.sqrt(n ** 3 * 0.052734 * lam0 / Ry0) / 0.9703
        print(f"  raised My {M / 1e6:.4f} kN*m")
    A, Ix, y0, H = props(tw, hw, b1, t1, b2, t2)
    s1 = N / A - My / Ix * y0
    s2 = N / A + My / Ix * (H - y0)
    print(f"  sigma1 {s1:.3f}  sigma2 {s2:.3f}")
    lam = lam0
    hf = 0
    gc = s["gamma_c"]
    for p in range(3):
        tF = lo if p == 0 else max(t1, t2)
        tW = lo if p == 0 else tw
        R = ry_design(grade, tF)
        Rw = ry_design(grade, tW)
        if R is None or Rw is None:
            print("  -> 100")
            return 100
        Rs = 0.58 * Rw
        sN = n / (t1 * b1 + t2 * b2 + hw * tw)
        rho = 1.316 * Q * c3(lam / (M * M * R))
        mu = c3(M * lam / R) / s["a"] if p == 0 else hf / s["a"]
        psi = 0.375 * n * c3(lam / (M * M * R))
        if psi > 1:
            psi = sN / R
        m = M / (R * gc)
        alpha = max((1 - 0.5 * psi) * 6 * s["dl"] / (1 + 12 * rho ** 2 / (1 + 0.76 * mu) ** 2) ** 0.25, 1)
        lw = alpha * k
        hS = up(Q / (Rs * gc * tw), s["hstep"])
        if psi < 0.99:
            hM = c3(1.5 * m * lw / (1 - psi)) if form == 0 else c3(1.5 * m * lw)
            hw = max(down(hM, s["hstep"]), hS)
        else:
            hM = 0
            hw = hS
            print("  shear height line")
        if hw <= 0:
            hw = s["minH"]
        if s1 < 0 and s2 < 0:
            if s1 >= s2:
                s1 = 0
            else:
                s2 = 0
        hf = (t1 + t2) / 2 + hw
        tw = plate(hw / lw)
        lam = hw / tw
        if s["dw"] != 0:
            bw = s["dw"]
        else:
            y = lam / k
            bw = 5.1 * (1 / y - 1 / y ** 2)
        W = tw * hw ** 2 * bw / (6 * hf)
        if psi > 0.5:
            Ac = At = m / hf - W
        elif form == 0:
            Ac = At = m / ((1 - psi) * hf) - W
        else:
            Ac = m / ((1 - psi) * hf) - W * (1 - 3 * psi) / (1 - psi)
            At = m / ((1 + psi) * hf) - W * (1 + 3 * psi) / (1 + psi)
        Ac = max(Ac, 5 * tw)
        At = max(At, 5 * tw)
        if s1 < 0:
            t1 = df * math.sqrt(Ac / k)
            b1 = Ac / t1
            if equal:
                b2 = b1
            t2 = At / b2
        if s2 < 0:
            t2 = df * math.sqrt(Ac / k)
            b2 = Ac / t2
            if equal:
                b1 = b2
            t1 = At / b1
        if s1 > 0 and s2 > 0:
            print("  -> 4")
            return 4
        print(f"  pass {p + 1}: Ry {R} Ryw {Rw} psi {psi:.4f} rho {rho:.5f} mu {mu:.4f} alpha {alpha:.4f} "
              f"lw {lw:.3f} hM {hM:.3f} hw {hw} tw {tw} bw {bw:.4f} Ac {Ac:.2f} At {At:.2f} "
              f"b1 {b1:.3f} t1 {t1:.4f} b2 {b2:.3f} t2 {t2:.4f}")
    t1, t2 = plate(t1), plate(t2)
    b1, b2 = up(b1, s["bstep"]), up(b2, s["bstep"])
    if s1 < -0.01 * R:
        t1 = max(t1, plate((b1 - tw) / k))
        if equal:
            b2 = b1
    if s2 < -0.01 * R:
        t2 = max(t2, plate((b2 - tw) / k))
        if equal:
            b1 = b2
    print(f"  result tw {tw} hw {hw} b1 {b1} t1 {t1} b2 {b2} t2 {t2}")


def fam_a(r, lb, m):
    if lb <= 5 and m <= 5:
        v = [1.45 - 0.05 * m - 0.01 * (5 - m) * lb, 1.75 - 0.1 * m - 0.02 * (5 - m) * lb,
             1.9 - 0.1 * m - 0.02 * (6 - m) * lb]
    elif lb <= 5:
        v = [1.2, 1.25, 1.4 - 0.02 * lb]
    else:
        v = [1.2, 1.25, 1.3]
    keys = [0.25, 0.5, 1]
    if r <= 0.25:
        return v[0]
    if r >= 1:
        return v[2]
    i = 0 if r <= 0.5 else 1
    return v[i] + (v[i + 1] - v[i]) * (r - keys[i]) / (keys[i + 1] - keys[i])


def alg2(grade, tstart, N, My, lxz, lxy, s=S):
    """Algorithm 2 with the size limits off; prints the start estimate, the
    bodies and the rounded section."""
    Np = max(abs(N), 1)
    e = abs(My) / Np
    if e > 100000:
        print("  -> 1001")
        return
    lo = lower_bound(grade, tstart)
    Ry0 = ry(grade, lo)
    k = math.sqrt(E / Ry0)
    gc = s["gamma_c"]
    pxz = Np * E / (gc * Ry0 ** 2 * lxz ** 2)
    pxy = Np * E / (gc * Ry0 ** 2 * lxy ** 2)
    r = lxz / (2 * lxy)
    sx = 1.3 * e * k / lxz
    q1 = 5 * (1 + 0.26 * r * r) ** 2 / (k * (1 + 1.8 * sx))
    q2 = (1 + 0.26 * r * r) ** 2 / (k * (1 + 2.9 * sx))
    lb = 1 if pxy > q1 else (2 if pxy >= q2 else 3)
    print(f"  Ry0 {Ry0} k {k:.4f} pxz {pxz:.5f} pxy {pxy:.5f} q1 {q1:.5f} q2 {q2:.5f} start {lb}")
    ly = lb
    count = 0
    bodies = 0
    thick = lo
    for p in range(2):
        R = ry_design(grade, thick)
        while True:
            bodies += 1
            lc = min(max(lb, 0.8), 4)
            v = 2 * (0.36 + 0.1 * lc) * k
            B = (1.3 + 0.15 * lb * lb) * k if lb < 2 else min(1.2 + 0.35 * lb, 2.3) * k
            RR = (lxz * ly) / (lxy * lb)
            P = math.sqrt(1 + 2 * v * RR * RR / (9 * B))
            F = math.sqrt(3 * B * (P - 1) / v)
            G = v * F * F / (2 * B)
            pp = pxz * G * (G + 3) * B / (12 * (1 + G) ** 2)
            sp = e * k * math.sqrt(3 * (1 + G) / (G + 3)) / lxz
            U1 = pp * (1 + 3 * sp ** 0.75 / (4 * pp ** 0.3333))
            U2 = pp * (1 + sp * U1 / (U1 + 0.04) ** 1.5)
            ln = 1 / math.sqrt(max(U2, 0.03) + 0.04)
            if abs(ln - lb) / lb > 0.05 and count < 5:
                ly = ly * ln / lb
                lb = (lb + 2 * ln) / 3
                count += 1
                continue
            lb = ln
            break
        m = round(sp * lb, 2)
        me = fam_a(1 / (2 * G), lb, m) * sp
        Z = 0.16 * (2 + pp) / (0.3 + pp) if pp > 0.1 else (0.84 if pp >= 0.03 else 11 * pp + 0.51)
        lf = 1 / math.sqrt((1 + Z * me ** 0.8) * (pp + 0.035)) if pp >= 0.03 else \
            1.67 / math.sqrt((1 + Z * me ** 0.8) * math.sqrt(pp))
        ix = lxz * math.sqrt(R / E) / lf
        h = ix / math.sqrt((3 + G) / (12 * (1 + G)))
        bf = h / F
        tf = bf / v
        tw = (h - 2 * tf) / B
        tf = plate(tf)
        bf = up(bf, s["bstep"])
        tw = plate(tw)
        hw = up(h - 2 * tf, s["hstep"])
        print(f"  pass {p + 1}: Ry {R} lambda_f {lf:.4f} h {h:.3f} -> tw {tw} hw {hw} bf {bf} tf {tf}")
        thick = tf
    print(f"  bodies {bodies} refinements {count}")


if __name__ == "__main__":
    print("start heights (C345, Ry 320, lambda0 100):")
    print(f"  N -1000 kN: {start_height(-1e6, 0, 100, 320):.2f}")
    print(f"  My 500 kN*m: {start_height(0, 5e8, 100, 320):.2f}")
    h = start_height(-2e6, 1e7, 100, 320)
    print(f"algorithm 1, C345, N -2000 kN, My 10 kN*m, Qz 100 kN, start from hw0 {h:.3f}:")
    alg1("C345", (h / 100, h, h / 2, h / 100, h / 2, h / 100), -2e6, 1e7, 1e5)
    h = start_height(0, 3e8, 100, 240)
    print(f"algorithm 1, C255, My 300 kN*m, Qz 200 kN, start from hw0 {h:.3f}:")
    alg1("C255", (h / 100, h, h / 2, h / 100, h / 2, h / 100), 0, 3e8, 2e5)
    print("algorithm 1, C255, as above, monosymmetric, unequal widths, N -300 kN:")
    alg1("C255", (h / 100, h, h / 2, h / 100, h / 2, h / 100), -3e5, 3e8, 2e5, form=1, equal=False)
    h = start_height(-2e6, 1e7, 100, 320)
    print("algorithm 1, C345, N -2000 kN, My 10 kN*m, Qz 0, delta_w '*':")
    s = dict(S)
    s["dw"] = 0
    alg1("C345", (h / 100, h, h / 2, h / 100, h / 2, h / 100), -2e6, 1e7, 0, s=s)
    h = start_height(-1e6, 0, 100, 320)
    print(f"algorithm 1, C345, N -1000 kN, My 125.5 kN*m, Qz 0, delta_w '*', start from hw0 {h:.3f}:")
    alg1("C345", (h / 100, h, h / 2, h / 100, h / 2, h / 100), -1e6, 125.5e6, 0, s=s)
    print("algorithm 2, C345, start flange 3.95 mm, N -1000 kN, l 6000 mm:")
    alg2("C345", 3.95, -1e6, 0, 6000, 6000)
    print("algorithm 2, C345, start flange 3.95 mm, N -300 kN, l 6000 mm:")
    alg2("C345", 3.95, -3e5, 0, 6000, 6000)
    print("algorithm 2, C345, start flange 3.95 mm, N -1000 kN, My 50 kN*m, lxz 6000, lxy 2000 mm:")
    alg2("C345", 3.95, -1e6, 5e7, 6000, 2000)
    print("algorithm 2, C345, start flange 3.95 mm, N -1000 kN, lxz 600, lxy 12000 mm (no web left):")
    alg2("C345", 3.95, -1e6, 0, 600, 12000)
    print("algorithm 2, C390, start flange 3.95 mm, N -300 kN, l 6000 mm (flanges below 8 mm):")
    alg2("C390", 3.95, -3e5, 0, 6000, 6000)
    print("eta (family A) at lambda 2, m 1: r 0.25, 0.375, 0.5, 0.75, 1:",
          [round(fam_a(r, 2, 1), 4) for r in (0.25, 0.375, 0.5, 0.75, 1)])
