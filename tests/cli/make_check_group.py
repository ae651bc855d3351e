#!/usr/bin/env python3
"""Writes tests/cli/data/group: the documents of a small fictional group for the recheck test.

Each document is the measurement sheet with the readings of one student; the saved results (columns
9-10) are computed by talviro-calc itself, then edited where a document is meant to be wrong.
Usage: make_check_group.py TALVIRO_CALC OUTPUT_DIR
"""
import os
import random
import subprocess
import sys
import tempfile

calc, out = sys.argv[1], sys.argv[2]
CONSTANTS = ["0.5", "0.4", "0.2", "0.15", "3.14"]
HEADINGS = ["Количество опытов", "Состояние ленты", "      D1", "      D2", "       l1", "      l2",
            "      H", "       R", "       a", "", ""]
WORKED = ([12, 11, 10, 9, 12, 10, 11, 9, 10, 12], [40, 37, 33, 31, 39, 34, 36, 30, 33.5, 41],
          [10, 9, 11, 10, 12, 9, 11, 10, 12, 10], [55, 50, 60, 54, 66, 48, 61, 56, 65, 53])


def text(v):
    return str(v) if not isinstance(v, float) or not v.is_integer() else str(int(v))


def field(t):
    return '"' + t.replace('"', '""') + '"' if any(c in t for c in ';"\r\n') else t


def sheet(d1dry, d2dry, d1wet, d2wet):
    rows = [HEADINGS]
    for block, (d1, d2) in enumerate([(d1dry, d2dry), (d1wet, d2wet)]):
        for k in range(10):
            row = [" " * 12 + str(k + 1), "", text(d1[k]), text(d2[k])] + [""] * 7
            if k == 0:
                row[4:9] = CONSTANTS
            if k == 4:
                row[1] = "Сухая, чистая" if block == 0 else "Влажная, чистая"
            rows.append(row)
    return rows


def computed(rows):
    """The rows with columns 9-10 as the friction calculation writes them."""
    with tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False, encoding="utf-8") as f:
        f.write("\n".join(";".join(field(c) for c in r) for r in rows) + "\n")
    result = subprocess.run([calc, "--sheets", "--decimal-separator", ".", f.name], capture_output=True,
                            text=True, check=True).stdout
    os.unlink(f.name)
    return [line.split(";") for line in result.split("\n")[:21]]


def write(name, rows, details=(), raw=None):
    path = os.path.join(out, name)
    with open(path, "w", encoding="utf-8", newline="") as f:
        if raw is not None:
            f.write(raw)
            return
        f.write("\ufeff")
        for r in rows:
            f.write(";".join(field(c) for c in r) + "\n")
        for key, value in details:
            f.write(field(key) + ";" + field(value) + "\n")


def readings(seed):
    """Readings near the worked example's, different for every seed."""
    rng = random.Random(seed)
    d1 = [[v + rng.choice([-1, 0, 0, 1]) for v in WORKED[k]] for k in (0, 2)]
    d2 = [[v + rng.choice([-2, -1, 0, 1, 2]) for v in WORKED[k]] for k in (1, 3)]
    return d1[0], d2[0], d1[1], d2[1]


A, B, C, D, E, F, G, H = (readings(seed) for seed in range(1, 9))

group = [("Группа", "ТМ-21")]
write("01-ivanova.csv", computed(sheet(*A)), [("Студент", "Иванова А. С.")] + group + [("Вариант", "1")])
write("02-petrov.csv", computed(sheet(*B)), [("Студент", "Петров Б. Д.")] + group + [("Вариант", "2")])
# Sidorov's dry series is Petrov's.
write("03-sidorov.csv", computed(sheet(B[0], B[1], F[2], F[3])),
      [("Студент", "Сидоров В. Г.")] + group + [("Вариант", "3")])
write("04-kuznetsova.csv", computed(sheet(*WORKED)), [("Студент", "Кузнецова Г. Е."), ("Группа", "ТМ-22")])
edited = computed(sheet(*C))
edited[5][10] = "0.35000"
write("05-smirnov.csv", edited, [("Студент", "Смирнов Д. Ж."), ("Группа", "ТМ-22"), ("Вариант", "5")])
write("06-broken.csv", None, raw="Это не таблица измерений, а записка преподавателю.\n")
empty = sheet(*D)
empty[13][3] = ""
write("07-popov.csv", empty, [("Студент", "Попов Е. З."), ("Группа", "ТМ-22"), ("Вариант", "7")])
write("08-no-details.csv", sheet(*readings(10)))
write("09-ivanova-again.csv", computed(sheet(*E)), [("Студент", "иванова а.с."), ("Группа", "ТМ-21")])
write("10-formula.csv", computed(sheet(*G)),
      [("Студент", '=HYPERLINK("http://example.invalid","оценка")'), ("Группа", "\x1b]0;взлом\x07ТМ-21\r")])
write("late/11-morozov.csv", computed(sheet(H[0], H[1], [10] * 10, [55] * 10)),
      [("Студент", "Морозов Ж. И."), ("Группа", "ТМ-21"), ("Вариант", "11")])
write("late/12-volkova.csv", computed(sheet(WORKED[0], [30 + k for k in range(10)], *readings(9)[2:])),
      [("Студент", "Волкова З. К."), ("Группа", "ТМ-22"), ("Вариант", "12")])
