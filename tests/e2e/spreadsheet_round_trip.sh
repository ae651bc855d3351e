#!/usr/bin/env bash
# End-to-end: documents saved again by a real spreadsheet (LibreOffice Calc, headless) open in
# talviro-calc and compute what the documents themselves compute. The conversions are those of a
# student who opens the file in Calc and saves it: straight back to CSV, through the spreadsheet's own
# form (ODS) and back, with the computed columns empty (Calc then writes 9 fields a record), with a tab
# separator, with a decimal comma, with the work's details and the analysis choices after the sheet.
# Skipped (exit 77) where LibreOffice is not installed.
# usage: spreadsheet_round_trip.sh TALVIRO_CALC DATADIR OUTDIR
set -euo pipefail
calc=$(realpath "$1") data=$(realpath "$2") out=$(realpath -m "$3")
fail() { echo "FAIL: $*" >&2; exit 1; }

soffice=$(command -v soffice || true)
if [ -z "$soffice" ]; then
  echo "SKIPPED: soffice is not installed (Debian package libreoffice-calc-nogui), no spreadsheet round trip"
  exit 77
fi

rm -rf "$out" && mkdir -p "$out/home"
# A profile and a home of its own, so that runs side by side never share LibreOffice's lock or settings;
# the C locale, so that Calc reads "0.5" as a number and "0,5" as a text on every machine.
export HOME=$out/home LC_ALL=C.UTF-8 LANG=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
profile=file://$out/profile

# Calc's CSV filter options: separator ';' (59) or tab (9), text in double quotes (34), UTF-8 (76),
# reading from the first line (1).
semicolon="59,34,76,1"
tab="9,34,76,1"

# convert FORMAT OUTDIR FILE [CSV OPTIONS FOR WRITING]: one Calc conversion, CSV files read as ';' UTF-8.
convert() {
  local format=$1 dir=$2 file=$3 options=${4:-} reading=()
  [ -n "$options" ] && format="csv:Text - txt - csv (StarCalc):$options"
  [[ $file == *.csv ]] && reading=(--infilter="CSV:$semicolon")
  "$soffice" -env:UserInstallation="$profile" --headless "${reading[@]}" \
    --convert-to "$format" --outdir "$dir" "$file" >"$out/soffice.log" 2>&1 \
    || fail "soffice could not convert $file: $(cat "$out/soffice.log")"
  local name
  name=$(basename "${file%.*}")
  [ -s "$dir/$name.${format%%:*}" ] || fail "soffice wrote no $dir/$name.${format%%:*}: $(cat "$out/soffice.log")"
}

# The calculator's sheets and results without the experiment numbers of the measurement sheet's first
# column, which Calc reads as numbers and writes without their padding ("            1" becomes "1").
results() {
  run --sheets "$@" | awk 'NR <= 21 { sub(/^[^;]*;/, "") } { print }'
}
# The summary sheet and the results alone: what the processing computes from the texts as loaded.
processing() {
  run --sheets --processing-only "$@" | awk 'seen { print } /^$/ { seen = 1 }'
}
# run ARG...: talviro-calc's output; a document it refuses or cannot compute fails the test.
run() {
  local status=0
  "$calc" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
  [ $status -eq 0 ] || fail "talviro-calc $* ended with $status: $(cat "$out/stderr")"
  cat "$out/stdout"
}
# same WHAT EXPECTED ACTUAL: the two outputs are the same.
same() {
  diff -u "$2" "$3" >"$out/diff" || fail "$1: $(cat "$out/diff")"
}
# fields FILE LINE: the number of fields of one line of a converted file (no field there holds ';').
fields() { sed -n "$2p" "$1" | awk -F';' '{ print NF }'; }

cd "$out"
cp "$data/worked.csv" worked.csv
cp "$data/worked-comma.csv" worked-comma.csv
cp "$data/choices.csv" choices.csv
# The worked example as the program leaves it after "Рассчитать": coefficients and means filled in.
run --sheets --decimal-separator . worked.csv | head -n 21 >computed.csv
results --student 2.3 --decimal-separator . worked.csv >expected.txt

# 1. The computed document saved again as CSV.
convert csv direct computed.csv "$semicolon"
[ "$(fields direct/computed.csv 2)" = 11 ] || fail "Calc did not keep the computed columns: $(sed -n 2p direct/computed.csv)"
results --student 2.3 --decimal-separator . direct/computed.csv >actual.txt
same "computed document, CSV to CSV" expected.txt actual.txt

# 2. The computed document through the spreadsheet form: Calc writes the computed numbers its own way
# ("0.34160" becomes "0.3416"); the processing of those texts alone gives the same results.
convert ods ods computed.csv
convert csv back ods/computed.ods "$semicolon"
results --student 2.3 --decimal-separator . back/computed.csv >actual.txt
same "computed document through ODS" expected.txt actual.txt
processing --student 2.3 --decimal-separator . computed.csv >processing-expected.txt
processing --student 2.3 --decimal-separator . back/computed.csv >processing-actual.txt
same "processing of the computed document through ODS" processing-expected.txt processing-actual.txt

# 3. The readings alone through ODS: the computed columns are empty, so Calc writes 9 fields a record.
convert ods ods worked.csv
convert csv back ods/worked.ods "$semicolon"
for line in 1 2 12 21; do
  [ "$(fields back/worked.csv $line)" = 9 ] || fail "line $line of Calc's file has not 9 fields: $(sed -n "${line}p" back/worked.csv)"
done
results --student 2.3 --decimal-separator . back/worked.csv >actual.txt
same "readings alone through ODS (9 fields)" expected.txt actual.txt

# 4. Saved with a tab between the fields.
convert csv tab worked.csv "$tab"
grep -q $'\t' tab/worked.csv || fail "Calc wrote no tab: $(head -n 2 tab/worked.csv)"
results --student 2.3 --decimal-separator . tab/worked.csv >actual.txt
same "tab separated" expected.txt actual.txt

# 5. A decimal comma: Calc in the C locale keeps "0,5" as a text and writes it back as it was.
convert ods ods worked-comma.csv
convert csv back ods/worked-comma.ods "$semicolon"
results --student 2,3 --decimal-separator , worked-comma.csv >expected-comma.txt
results --student 2,3 --decimal-separator , back/worked-comma.csv >actual.txt
same "decimal comma through ODS" expected-comma.txt actual.txt

# 6. The work's details and the analysis choices after the sheet: Calc writes those records as wide as
# the sheet's, with empty fields after the text; the analysis reads the same choices.
convert ods ods choices.csv
convert csv back ods/choices.ods "$semicolon"
[ "$(fields back/choices.csv 23)" -gt 2 ] || fail "Calc wrote the key records unpadded: $(sed -n 23p back/choices.csv)"
results --student 2.3 --decimal-separator . choices.csv >expected-choices.txt
results --student 2.3 --decimal-separator . back/choices.csv >actual.txt
same "details and choices through ODS, sheets" expected-choices.txt actual.txt
run --analysis --decimal-separator . choices.csv >expected-analysis.txt
(cd back && run --analysis --decimal-separator . choices.csv) >actual-analysis.txt
same "details and choices through ODS, analysis" expected-analysis.txt actual-analysis.txt

echo "spreadsheet round trip: all conversions open and compute alike"
