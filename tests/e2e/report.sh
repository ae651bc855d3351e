#!/usr/bin/env bash
# End-to-end: `talviro --report OUT.pdf DOCUMENT` writes the lab report without a window or a display:
# the work's details and the results in the locale's decimal separator are in the PDF's text, in Russian or
# in English as the language is chosen; a missing document is named on stderr (exit 1); no document is bad usage (exit 2). The other headless options:
# -V / --version as talviro-calc prints it, and every usage error ends with status 2, as talviro-calc's do.
# usage: report.sh TALVIRO DATADIR OUTDIR
set -euo pipefail
talviro=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE
export XDG_RUNTIME_DIR=$out/runtime
# The program reads the locale from the environment; the shell itself need not have it installed.
russian() { env LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$talviro" "$@"; }
mkdir -m 700 "$XDG_RUNTIME_DIR"

document=$out/работа.csv
cp "$data/worked-comma.csv" "$document"
printf 'Студент;Иванова А. А.\nГруппа;ПТМ-21\nДоверительная вероятность;0,99\nПогрешность D1;0,5\nПогрешность D2;0,5\n' >>"$document"

russian --report "$out/отчёт.pdf" "$document" 2>"$out/stderr" || fail "exit $?: $(cat "$out/stderr")"
text=$(pdftotext -enc UTF-8 "$out/отчёт.pdf" -)
for wanted in "Выполнил: студент гр. ПТМ-21 Иванова А. А." "0,34839" "t = 3,250" "P = 0,99" "Θ(P) = 0,023698" "случайной погрешностью пренебрегают"; do
  grep -qF -- "$wanted" <<<"$text" || fail "the report lacks «$wanted»"
done

# In English, chosen by --lang or by the desktop's LANGUAGE: the program's texts in English with the seat's
# separator, the document's data as typed, the PDF's language "en"; --lang ru over an English desktop is
# the Russian report, byte for byte the text of the first.
russian --lang en --report "$out/english.pdf" "$document" 2>"$out/stderr" || fail "--lang en: exit $?: $(cat "$out/stderr")"
env LANGUAGE=en LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$talviro" --report "$out/desktop.pdf" "$document" 2>"$out/stderr" ||
  fail "LANGUAGE=en: exit $?: $(cat "$out/stderr")"
english=$(pdftotext -enc UTF-8 "$out/english.pdf" -)
[ "$english" = "$(pdftotext -enc UTF-8 "$out/desktop.pdf" -)" ] || fail "LANGUAGE=en and --lang en give different reports"
for wanted in "Done by: Иванова А. А., group ПТМ-21" "0,34839" "t = 3,250" "P = 0,99" "1. Aim of the work" "8. Conclusion" \
              "the result is bounded by the reading error of D1"; do
  grep -qF -- "$wanted" <<<"$english" || fail "the English report lacks «$wanted»"
done
grep -aq "/Lang (en)" "$out/english.pdf" || fail "the English report does not say it is in English"
grep -aq "/Lang (ru)" "$out/отчёт.pdf" || fail "the Russian report does not say it is in Russian"
# The document's own data.
rest=$(sed 's/Иванова А\. А\.//g; s/ПТМ-21//g' <<<"$english")
if LC_ALL=C.UTF-8 grep -P '[\x{0400}-\x{04FF}]' <<<"$rest" >"$out/cyrillic"; then fail "Cyrillic in the English report: $(head -3 "$out/cyrillic")"; fi
env LANGUAGE=en LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$talviro" --lang ru --report "$out/ru.pdf" "$document" 2>"$out/stderr" ||
  fail "--lang ru: exit $?: $(cat "$out/stderr")"
[ "$(pdftotext -enc UTF-8 "$out/ru.pdf" -)" = "$(pdftotext -enc UTF-8 "$out/отчёт.pdf" -)" ] ||
  fail "--lang ru over an English desktop is not the Russian report"

# The document is read with its own separator on every seat; the report writes the seat's.
env LC_ALL=C.UTF-8 LANG=C.UTF-8 "$talviro" --report "$out/point.pdf" "$document" 2>"$out/stderr" ||
  fail "a comma document at a point seat: exit $?: $(cat "$out/stderr")"
grep -qF "0.34839" <<<"$(pdftotext -enc UTF-8 "$out/point.pdf" -)" || fail "the point seat's report lacks 0.34839"
russian --report "$out/comma.pdf" "$data/worked.csv" 2>"$out/stderr" ||
  fail "a point document at a comma seat: exit $?: $(cat "$out/stderr")"
grep -qF "0,34839" <<<"$(pdftotext -enc UTF-8 "$out/comma.pdf" -)" || fail "the comma seat's report lacks 0,34839"
russian --report "$out/forced.pdf" --decimal-separator . "$data/worked.csv" 2>"$out/stderr" ||
  fail "--decimal-separator .: exit $?: $(cat "$out/stderr")"
grep -qF "0.34839" <<<"$(pdftotext -enc UTF-8 "$out/forced.pdf" -)" || fail "the forced point's report lacks 0.34839"
status=0
russian --report "$out/нет.pdf" --decimal-separator ,, "$data/worked.csv" 2>"$out/stderr" || status=$?
[ $status -eq 2 ] || fail "a separator of two characters ended with $status, not 2"

# The department's profile: its title page and units; a margin of the wrong kind is set aside with a note.
mkdir -p "$out/config/talviro"
cat >"$out/config/talviro/profile.ini" <<'INI'
[report]
work_number=3
discipline=Теория механизмов и машин
city=Екатеринбург
margin_left=широкое
[units]
D1=дел.
l1=м
INI
XDG_CONFIG_HOME=$out/config russian --report "$out/профиль.pdf" "$document" 2>"$out/stderr" || fail "exit $?: $(cat "$out/stderr")"
grep -qF "значение margin_left в разделе [report] — «широкое»" "$out/stderr" || fail "no note of the margin: $(cat "$out/stderr")"
text=$(pdftotext -enc UTF-8 "$out/профиль.pdf" - | tr -s ' \n' ' ')
for wanted in "Отчёт по лабораторной работе № 3" "по дисциплине «Теория механизмов и машин»" "Екатеринбург 20" \
              "D1, дел." "l1 = 0,5 м" "Оценка ________ Дата ________"; do
  grep -qF -- "$wanted" <<<"$text" || fail "the profile's report lacks «$wanted»"
done
pdfinfo "$out/профиль.pdf" | grep -q "^Author: *Иванова А. А.$" || fail "the student is not the report's author"
# The editable report is an OpenDocument text.
XDG_CONFIG_HOME=$out/config russian --report "$out/отчёт.odt" "$document" 2>/dev/null || fail "no ODT report"
[ "$(head -c 77 "$out/отчёт.odt" | tail -c 39)" = "application/vnd.oasis.opendocument.text" ] || fail "the ODT is not an OpenDocument text"

status=0
russian --report "$out/нет.pdf" "$out/нет такой.csv" 2>"$out/stderr" || status=$?
[ $status -eq 1 ] || fail "a missing document ended with $status, not 1"
grep -q "не найден" "$out/stderr" || fail "a missing document is not named: $(cat "$out/stderr")"
[ ! -e "$out/нет.pdf" ] || fail "a report was written for a missing document"

status=0
russian --report "$out/нет.pdf" 2>/dev/null || status=$?
[ $status -eq 2 ] || fail "--report without a document ended with $status, not 2"

for option in -V --version; do
  version=$(russian "$option" 2>"$out/stderr") || fail "$option ended with $?: $(cat "$out/stderr")"
  [[ $version =~ ^talviro\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$option says: $version"
done
for usage in "--bogus" "-x" "--report" "--version=1" "a.csv b.csv"; do
  status=0
  # shellcheck disable=SC2086 # the case is the words
  russian $usage >"$out/stdout" 2>"$out/stderr" || status=$?
  [ $status -eq 2 ] || fail "talviro $usage ended with $status, not 2"
  [ ! -s "$out/stdout" ] || fail "talviro $usage wrote to stdout: $(cat "$out/stdout")"
  grep -q '^talviro: ' "$out/stderr" || fail "talviro $usage says nothing of it: $(cat "$out/stderr")"
done
echo "PASS"
