#!/usr/bin/env python3
"""An independent model of the analysis, checked against `talviro-calc --json` on random sheets.

Usage: analysis_model.py TALVIRO_CALC WORKDIR [COUNT]

Each sheet gets random readings and constants, a level P, limits of error on some quantities and
some excluded experiments (at times a real gross error). The model computes every quantity the JSON
gives from the coefficients as the program wrote them, with scipy's distributions, complex-step
derivatives, and Θ at P = 0.99 for two to four components by convolving the uniform densities as
piecewise polynomials. Every number must agree to a relative 1e-6.
"""
import json
import math
import random
import subprocess
import sys

import numpy as np
from numpy.polynomial import Polynomial
from scipy import optimize, stats

NAMES = ["D1", "D2", "l1", "l2", "H", "R", "a"]
TOLERANCE = 1e-6


def uniform_sum_cdf_pieces(halves):
    """The distribution function of a sum of U(-h, h) as (breakpoints, polynomials) by convolution."""
    h = halves[0]
    breaks = [-h, h]
    cdf = [Polynomial([0.5, 1 / (2 * h)])]  # on [-h, h]; 0 below, 1 above
    for h in halves[1:]:
        def piece_at(x, breaks=breaks, cdf=cdf):
            for k in range(len(cdf)):
                if breaks[k] <= x <= breaks[k + 1]:
                    return k
            return None
        total = breaks[-1]
        new_breaks = sorted({b + s for b in breaks for s in (-h, h)})
        new_density = []
        for lo, hi in zip(new_breaks, new_breaks[1:]):
            mid = (lo + hi) / 2
            def shifted(shift):
                x = mid + shift
                if x <= -total:
                    return Polynomial([0.0])
                if x >= total:
                    return Polynomial([1.0])
                k = piece_at(x)
                p = cdf[k]
                return p(Polynomial([shift, 1.0]))  # p(y + shift)
            new_density.append((shifted(h) - shifted(-h)) / (2 * h))
        new_cdf = []
        value = 0.0
        for (lo, hi), f in zip(zip(new_breaks, new_breaks[1:]), new_density):
            g = f.integ()
            g = g - g(lo) + value
            new_cdf.append(g)
            value = g(hi)
        breaks, cdf = new_breaks, new_cdf
    return breaks, cdf


def uniform_sum_quantile(halves, p):
    breaks, cdf = uniform_sum_cdf_pieces(sorted(halves, reverse=True))
    target = (1 + p) / 2

    def f(y):
        for k in range(len(cdf)):
            if breaks[k] <= y <= breaks[k + 1]:
                return cdf[k](y) - target
        return 1 - target
    return optimize.brentq(f, 0.0, breaks[-1], xtol=1e-15, rtol=1e-14)


def friction(point):
    d1, d2, l1, l2, h, r, a = point
    return np.log((r * l2 * d2 + h * l1 * d1) / (r * l2 * d2 - h * l1 * d1)) / a


def partials(point):
    out = []
    for q in range(7):
        step = 1e-20 * max(abs(point[q]), 1.0)
        z = [complex(v) for v in point]
        z[q] += 1j * step
        out.append(friction(z).imag / step)
    return out


def grubbs_critical(n, q):
    t = stats.t.isf(q / (2 * n), n - 2)
    return (n - 1) / math.sqrt(n) * math.sqrt(t * t / (n - 2 + t * t))


def screen(values, p):
    n = len(values)
    mean = sum(values) / n
    s = float(np.std(values, ddof=1))
    crit = grubbs_critical(n, 1 - p)
    if s == 0:
        return mean, s, crit, None, None, []
    gmax, gmin = (max(values) - mean) / s, (mean - min(values)) / s
    found = [i for i, v in enumerate(values) if (v == max(values) and gmax > crit) or (v == min(values) and gmin > crit)]
    return mean, s, crit, gmax, gmin, found


def exclusions(x, first, excluded, p):
    rows = list(range(first, first + 10))
    pending = sorted(excluded)
    out = []
    step = 1
    while pending:
        values = [x[r - first] for r in rows]
        mean, s, crit, _, _, found = screen(values, p)
        suspects = {rows[i] for i in found}
        if s > 0:
            g = {r: abs(x[r - first] - mean) / s for r in pending}
            chosen = max(pending, key=lambda r: (r in suspects, g[r], -r))
            out.append({"row": chosen, "reason": "gross_error" if chosen in suspects else "no_gross_error",
                        "g": g[chosen], "critical": crit, "step": step})
        else:
            chosen = pending[0]
            out.append({"row": chosen, "reason": "no_gross_error", "g": None, "critical": crit, "step": step})
        rows.remove(chosen)
        pending.remove(chosen)
        step += 1
    return sorted(out, key=lambda e: e["row"])


def theta_bound(theta, p):
    nonzero = [v for v in theta if v > 0]
    m = len(nonzero)
    rss = math.sqrt(sum(v * v for v in nonzero))
    if m == 0:
        return 0.0, rss
    if m == 1:
        return nonzero[0], rss
    if p == 0.99 and m <= 4:
        return min(uniform_sum_quantile(nonzero, p), sum(nonzero)), rss
    k = {0.90: 0.95, 0.95: 1.1, 0.99: 1.4}[p]
    return min(k * rss, sum(nonzero)), rss


def model_series(x, first, readings, constants, limits, excluded, p):
    rows = [r for r in range(first, first + 10) if r not in excluded]
    values = [x[r - first] for r in rows]
    n = len(values)
    mean, s, crit, gmax, gmin, found = screen(values, p)
    s_mean = s / math.sqrt(n)
    t = stats.t.ppf((1 + p) / 2, n - 1)
    eps = t * s_mean
    theta = [0.0] * 7
    if any(v > 0 for v in limits.values()):
        d1 = sum(readings[r - 1][0] for r in rows) / n
        d2 = sum(readings[r - 1][1] for r in rows) / n
        der = partials([d1, d2] + constants)
        theta = [abs(der[q]) * limits.get(NAMES[q], 0.0) for q in range(7)]
    big, rss = theta_bound(theta, p)
    if s_mean == 0:
        rule, delta = ("систематическая", big) if big > 0 else ("случайная", eps)
        r = math.inf if big > 0 else math.nan
    else:
        r = big / s_mean
        if r < 0.8:
            rule, delta = "случайная", eps
        elif r > 8:
            rule, delta = "систематическая", big
        else:
            s_theta = rss / math.sqrt(3)
            rule = "совместная"
            delta = (eps + big) / (s_mean + s_theta) * math.hypot(s_theta, s_mean)
    return {"n": n, "mean": mean, "s": s, "s_mean": s_mean, "t": t, "eps": eps,
            "grubbs": {"g_max": gmax, "g_min": gmin, "critical": crit, "suspects": [rows[i] for i in found]},
            "theta": dict(zip(NAMES, theta)), "Theta": big, "r": r, "rule": rule, "delta": delta,
            "exclusions": exclusions(x, first, [e for e in excluded if first <= e < first + 10], p)}


def compare(model, actual, where, failures):
    if isinstance(model, dict):
        for key, value in model.items():
            compare(value, actual.get(key), where + "." + key, failures)
    elif isinstance(model, list):
        if not isinstance(actual, list) or len(model) != len(actual):
            failures.append(f"{where}: {actual} instead of {model}")
            return
        for k, (a, b) in enumerate(zip(model, actual)):
            compare(a, b, f"{where}[{k}]", failures)
    elif isinstance(model, float) and not isinstance(model, bool):
        if math.isnan(model) or math.isinf(model):
            if actual is not None:
                failures.append(f"{where}: {actual} instead of null")
        elif actual is None or abs(actual - model) > TOLERANCE * max(abs(model), 1e-300) and abs(actual - model) > 1e-15:
            failures.append(f"{where}: {actual} instead of {model}")
    elif model != actual:
        failures.append(f"{where}: {actual!r} instead of {model!r}")


def random_sheet(rng, path):
    p = rng.choice([0.90, 0.95, 0.99])
    readings = []
    for series in range(2):
        base1, base2 = rng.uniform(8, 12), rng.uniform(30, 60)
        for _ in range(10):
            readings.append((round(base1 + rng.gauss(0, 1), 1), round(base2 + rng.gauss(0, 2), 1)))
    if rng.random() < 0.3:  # a real gross error
        k = rng.randrange(20)
        readings[k] = (readings[k][0] * 1.5, readings[k][1])
    constants = [0.5, 0.4, 0.2, 0.15, 3.14]
    limits = {}
    for name in rng.sample(NAMES, rng.randint(0, 4)):
        limits[name] = {"D1": 0.5, "D2": 0.5, "l1": 0.001, "l2": 0.001, "H": 0.002, "R": 0.001, "a": 0.01}[name] * rng.choice([0.1, 1, 3])
    excluded = sorted(rng.sample(range(1, 11), rng.randint(0, 3)) + rng.sample(range(11, 21), rng.randint(0, 2)))
    lines = ["\ufeffКоличество опытов;Состояние ленты;      D1;      D2;       l1;      l2;      H;       R;       a;;"]
    for r in range(1, 21):
        first = r in (1, 11)
        state = {5: "Сухая, чистая", 15: "Влажная, чистая"}.get(r, "")
        consts = ";".join(str(c) for c in constants) if first else ";;;;"
        lines.append(f"{(r - 1) % 10 + 1};{state};{readings[r - 1][0]};{readings[r - 1][1]};{consts};;")
    lines.append(f"Доверительная вероятность;{str(p).replace('.', ',')}")
    for name, value in limits.items():
        lines.append(f"Погрешность {name};{repr(value).replace('.', ',')}")
    for row in excluded:
        lines.append(f"Исключён опыт;{row}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return p, readings, constants, limits, excluded


def main():
    calc, work = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    rng = random.Random(20)
    failures, checked, quantiles = [], 0, 0
    for case in range(count):
        path = f"{work}/model-{case}.csv"
        p, readings, constants, limits, excluded = random_sheet(rng, path)
        out = subprocess.run([calc, "--json", "--decimal-separator", ".", path], capture_output=True, text=True)
        result = json.loads(out.stdout)
        if result["status"] != "ok":
            failures.append(f"case {case}: {result['error']}")
            continue
        for k, first in enumerate((1, 11)):
            actual = result["series"][k]
            x = actual["x"]
            for r in range(10):
                d1, d2 = readings[first - 1 + r]
                exact = float(friction([d1, d2] + constants))
                if abs(exact - x[r]) > 0.5e-5 + 1e-12:
                    failures.append(f"case {case} row {first + r}: x {x[r]} for {exact}")
            model = model_series(x, first, readings, constants, limits, excluded, p)
            compare(model, actual, f"case {case} series {k}", failures)
            quantiles += actual.get("Theta_method") == "quantile"
            checked += 1
        dry, wet = result["series"]
        v1, v2 = dry["s"] ** 2 / dry["n"], wet["s"] ** 2 / wet["n"]
        se = math.sqrt(v1 + v2)
        if se > 0:
            dof = (v1 + v2) ** 2 / (v1 ** 2 / (dry["n"] - 1) + v2 ** 2 / (wet["n"] - 1))
            big, small = (dry, wet) if dry["s"] >= wet["s"] else (wet, dry)
            model = {"difference": dry["mean"] - wet["mean"], "se": se, "t": (dry["mean"] - wet["mean"]) / se,
                     "dof": dof, "critical": float(stats.t.ppf((1 + p) / 2, dof)),
                     "f": big["s"] ** 2 / small["s"] ** 2 if small["s"] > 0 else math.inf,
                     "f_critical": float(stats.f.ppf((1 + p) / 2, big["n"] - 1, small["n"] - 1))}
            compare(model, result["comparison"], f"case {case} comparison", failures)
    for failure in failures[:30]:
        print("FAIL:", failure)
    print(f"{checked} series checked, {quantiles} with the exact quantile, {len(failures)} disagreements")
    # The worked example's Θ at 0.99 from the model alone: two equal halves give 1.8·θ.
    assert abs(uniform_sum_quantile([0.5, 0.5], 0.99) - 0.9) < 1e-12
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
