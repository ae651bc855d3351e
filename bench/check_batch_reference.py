#!/usr/bin/env python3
"""The yardstick of the recheck benchmark: a plain standard-library Python script doing work like
talviro-calc --check on one core — every *.csv of a folder read and parsed, the coefficients and means
computed and compared with the saved ones, the mean, S and Δ with Student's t, the Grubbs screen, copied
readings found across the batch, the students merged, one line a student printed.
Usage: check_batch_reference.py FOLDER
"""
import csv
import math
import os
import sys

STUDENT_T = {0.95: 2.262}  # 9 degrees of freedom
GRUBBS = {10: 2.290}  # n = 10, q = 0.05


def number(text):
    return float(text.strip().replace(",", "."))


def check(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f, delimiter=";"))
    if len(rows) < 21:
        return None
    details = {r[0]: r[1] for r in rows[21:] if len(r) >= 2}
    result = {"student": details.get("Студент", ""), "group": details.get("Группа", ""), "status": "верно"}
    series = []
    for first in (1, 11):
        l1, l2, h, r, a = (number(rows[first][c]) for c in range(4, 9))
        xs, readings = [], []
        for row in rows[first:first + 10]:
            d1, d2 = number(row[2]), number(row[3])
            readings.append((d1, d2))
            x = math.log((d2 * l2 * r + d1 * l1 * h) / (d2 * l2 * r - d1 * l1 * h)) / a
            xs.append(x)
            if row[9].strip() and abs(number(row[9]) - round(x, 5)) > 5e-6:
                result["status"] = "результаты не сходятся"
        mean = sum(xs) / len(xs)
        s = math.sqrt(sum((x - mean) ** 2 for x in xs) / (len(xs) - 1))
        g = max(abs(x - mean) for x in xs) / s if s else 0.0
        delta = STUDENT_T[0.95] * s / math.sqrt(len(xs))
        series.append(("%.4f ± %.4f" % (mean, delta), g > GRUBBS[10], hash(tuple(readings))))
    result["series"] = series
    return result


def main():
    folder = sys.argv[1]
    files = []
    for root, dirs, names in os.walk(folder):
        dirs.sort()
        files += [os.path.join(root, n) for n in sorted(names) if n.lower().endswith(".csv")]
    results = []
    for path in files:
        try:
            results.append((path, check(path)))
        except (ValueError, IndexError, ZeroDivisionError, UnicodeDecodeError):
            results.append((path, None))
    copies = {}
    for path, r in results:
        if r:
            for k, (_, _, fingerprint) in enumerate(r["series"]):
                copies.setdefault((k, fingerprint), []).append(path)
    students = {}
    for path, r in results:
        key = "".join((r["student"] if r else path).lower().replace("ё", "е").split())
        students[key] = (path, r)  # the last attempt counts
    out = sys.stdout
    for key in sorted(students):
        path, r = students[key]
        if not r:
            out.write("%s: не таблица измерений\n" % path)
            continue
        copied = any(len(copies[(k, s[2])]) > 1 for k, s in enumerate(r["series"]))
        out.write("%s;%s;%s;%s;%s%s\n" % (r["student"], r["group"], r["series"][0][0], r["series"][1][0],
                                          r["status"], "; копия" if copied else ""))


main()
