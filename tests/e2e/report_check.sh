#!/usr/bin/env bash
# End-to-end: the report PDF carries its document. `talviro --report` makes the reports of a group's
# documents; pdfdetach gives back a document that `talviro-calc --sheets` computes alike; the recheck of a
# folder of reports gives the statuses and warnings of their documents; a report whose attachment was
# swapped for another student's is flagged report_changed, one without an attachment no_document; a PDF
# that is damaged, encrypted or not a PDF at all is «не отчёт Тальвиро» with the reason, and the recheck
# goes on. Needs no display.
# usage: report_check.sh TALVIRO TALVIRO-CALC GROUPDIR OUTDIR
set -euo pipefail
talviro=$1 calc=$2 group=$3 out=$4
rm -rf "$out" && mkdir -p "$out/pdf" "$out/csv" "$out/odd"
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in pdfdetach qpdf python3; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$out/runtime XDG_CONFIG_HOME=$out/config
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The reports of every document the program can compute (a broken one and one that stops with an error
# have none).
made=0
while IFS= read -r document; do
  name=$(basename "$document" .csv)
  if "$talviro" --report "$out/pdf/$name.pdf" "$document" 2>"$out/$name.err"; then
    made=$((made + 1))
  fi
done < <(find "$group" -name '*.csv' | sort)
[ $made -ge 8 ] || fail "only $made reports were made"

# Each attachment is the document the report was made from: the calculator reads it to the same sheets.
for report in "$out"/pdf/*.pdf; do
  name=$(basename "$report" .pdf)
  pdfdetach -save 1 -o "$out/csv/$name.csv" "$report" || fail "$name: no attachment"
  "$calc" --sheets --student 2.262 "$out/csv/$name.csv" >"$out/$name.attached" || fail "$name: the attachment does not compute"
  original=$(find "$group" -name "$name.csv")
  "$calc" --sheets --student 2.262 "$original" >"$out/$name.original" || true
  # Columns 9 and 10 are computed again by the report; the readings and the summary are the same.
  python3 - "$out/$name.attached" "$out/$name.original" <<'PY' || fail "$name: the attachment computes otherwise"
import sys
a, b = (open(p, encoding="utf-8").read().split("\n\n") for p in sys.argv[1:])
strip = lambda sheet: [";".join(r.split(";")[:9]) for r in sheet.splitlines()]
sys.exit(0 if strip(a[0]) == strip(b[0]) and a[1:] == b[1:] else 1)
PY
done

# The recheck of the reports and of their documents: the same statuses and warnings, file by file.
summary() {
  python3 -c '
import json, os, sys
for line in sys.stdin:
    d = json.loads(line)
    if "file" in d:
        name = os.path.splitext(os.path.basename(d["file"]))[0]
        print(name, d["check"], sorted(f["kind"] for f in d["flags"]))
'
}
"$calc" --check --json "$out/pdf" | summary >"$out/pdf.txt" || true
"$calc" --check --json "$out/csv" | summary >"$out/csv.txt" || true
diff "$out/csv.txt" "$out/pdf.txt" || fail "the reports recheck otherwise than their documents"
grep -q "верно" "$out/pdf.txt" || fail "no report rechecks as correct: $(cat "$out/pdf.txt")"
if grep -q "report_changed\|no_document" "$out/pdf.txt"; then fail "an untouched report is flagged"; fi

# Another student's document in place of the attachment; no attachment; encrypted; damaged; not a PDF.
first=$(ls "$out"/pdf/*.pdf | head -1) second=$(ls "$out"/csv/*.csv | sed -n 2p)
qpdf "$first" --remove-attachment=talviro-document.csv -- "$out/odd/bare.pdf"
qpdf "$out/odd/bare.pdf" --add-attachment "$second" --key=talviro-document.csv -- -- "$out/odd/swapped.pdf"
qpdf --encrypt "" owner 256 -- "$first" "$out/odd/encrypted.pdf"
head -c 20000 "$first" >"$out/odd/damaged.pdf"
echo "не PDF" >"$out/odd/text.pdf"
"$calc" --check --json "$out/odd" "$first" >"$out/odd.json" || true
python3 - "$out/odd.json" <<'PY' || fail "the odd reports: $(cat "$out/odd.json")"
import json, sys
rows = {}
for line in open(sys.argv[1], encoding="utf-8"):
    d = json.loads(line)
    if "file" in d:
        rows[d["file"].rsplit("/", 1)[-1]] = d
expect = {
    "swapped.pdf": ("верно", ["report_changed"], None),
    "bare.pdf": ("не таблица измерений", ["no_document"], "в отчёте нет приложенной таблицы измерений"),
    "encrypted.pdf": ("не таблица измерений", [], "не отчёт Тальвиро: файл PDF зашифрован"),
    "damaged.pdf": ("не таблица измерений", [], "не отчёт Тальвиро: файл PDF повреждён"),
    "text.pdf": ("не таблица измерений", [], "не отчёт Тальвиро: файл не в формате PDF"),
}
for name, (check, kinds, said) in expect.items():
    d = rows[name]
    assert d["check"] == check, (name, d["check"])
    assert sorted(f["kind"] for f in d["flags"] if f["kind"] in ("report_changed", "no_document")) == kinds, (name, d["flags"])
    if said:
        assert said in json.dumps(d, ensure_ascii=False), (name, d)
# The recheck went on past them: the untouched report is checked last.
assert len(rows) == 6 and not any(f["kind"] == "report_changed" for f in list(rows.values())[-1]["flags"]), rows.keys()
PY
# The table marks them with their short codes, the swapped report on its student's row.
"$calc" --check "$out/odd" "$first" >"$out/odd.txt" || true
grep -E "^[0-9]+ .*верно .*отчёт ≠" "$out/odd.txt" >/dev/null || fail "no «отчёт ≠» on a row: $(cat "$out/odd.txt")"
[ "$(grep -cE "^[0-9]+ .*не таблица +0 +без табл\.$" "$out/odd.txt")" -eq 1 ] ||
  fail "not one «без табл.» row (bare.pdf's): $(cat "$out/odd.txt")"
grep -qF "отчёт ≠ — отчёт PDF не" "$out/odd.txt" || fail "the legend lacks the report codes"
echo "PASS"
