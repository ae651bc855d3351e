#!/usr/bin/env python3
"""Writes N realistic documents for the recheck benchmark: readings near the worked example's, every
document its own student and readings, the coefficients and means saved as the program writes them
(fixed five decimals), and the work's details.
With CLUSTERS, the documents fall into that many clusters of copied readings: the dry series of a
cluster's documents are one student's.
Usage: make_check_batch.py N OUTPUT_DIR [CLUSTERS]
"""
import decimal
import math
import os
import random
import sys

count, out = int(sys.argv[1]), sys.argv[2]
clusters = int(sys.argv[3]) if len(sys.argv) > 3 else 0
os.makedirs(out, exist_ok=True)
L1, L2, H, R, A = 0.5, 0.4, 0.2, 0.15, 3.14
DRY = ([12, 11, 10, 9, 12, 10, 11, 9, 10, 12], [40, 37, 33, 31, 39, 34, 36, 30, 33.5, 41])
WET = ([10, 9, 11, 10, 12, 9, 11, 10, 12, 10], [55, 50, 60, 54, 66, 48, 61, 56, 65, 53])
HEADINGS = "Количество опытов;Состояние ленты;      D1;      D2;       l1;      l2;      H;       R;       a;;"


def number(v):
    return str(int(v)) if float(v).is_integer() else str(v)


for n in range(count):
    rng = random.Random(n)
    lines = ["\ufeff" + HEADINGS]
    for block, (d1s, d2s) in enumerate((DRY, WET)):
        if clusters and block == 0:
            rng = random.Random(-1 - n % clusters)
        elif clusters:
            rng = random.Random(n)
        d1 = [v + rng.choice([-1, 0, 0, 1]) for v in d1s]
        d2 = [v + rng.choice([-2, -1, -0.5, 0, 0.5, 1, 2]) for v in d2s]
        xs = ["%.5f" % (math.log((R * L2 * b + H * L1 * a) / (R * L2 * b - H * L1 * a)) / A) for a, b in zip(d1, d2)]
        # The program forms the mean from the texts in binary: an exact half of the fifth decimal may go either
        # way, so such a mean is left unsaved (an empty cell is not compared).
        exact = sum(decimal.Decimal(x) for x in xs) / 10
        mean = "" if exact.as_tuple().exponent < -5 and str(exact).endswith("5") else "%.5f" % exact
        for k in range(10):
            cells = [" " * 12 + str(k + 1), "", number(d1[k]), number(d2[k]), "", "", "", "", "", xs[k], ""]
            if k == 0:
                cells[4:9] = ["0.5", "0.4", "0.2", "0.15", "3.14"]
            if k == 4:
                cells[1] = "Сухая, чистая" if block == 0 else "Влажная, чистая"
                cells[10] = mean
            lines.append(";".join(cells))
    lines += ["Студент;Студент %05d" % n, "Группа;ТМ-%d" % (21 + n % 4), "Вариант;%d" % (1 + n % 30)]
    with open(os.path.join(out, "work-%05d.csv" % n), "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines) + "\n")
