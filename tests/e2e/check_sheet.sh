#!/usr/bin/env bash
# End-to-end: `talviro --check-sheet OUT.pdf PATH...` writes a group's check sheet and `talviro --reports
# OUTDIR PATH...` every student's lab report, without a window or a display, by the recheck of
# talviro-calc: the sheet's rows are the ones talviro-calc --check prints, in its order; works that do not
# compute get no report and are named on stderr; the reports' own sheet reads them for their documents; a
# profile that does not read writes nothing.
# usage: check_sheet.sh TALVIRO TALVIRO_CALC DATADIR OUTDIR
set -euo pipefail
talviro=$1 calc=$2 data=$3 out=$4
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$out/runtime XDG_CONFIG_HOME=$out/config XDG_CONFIG_DIRS=$out/system-config
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8

mkdir "$out/group"
for f in 02-petrov 03-sidorov 04-kuznetsova 06-broken 07-popov 09-ivanova-again; do cp "$data/group/$f.csv" "$out/group/"; done
cp "$data/group/01-ivanova.csv" "$out/group/"
# Neither names a Дата отчёта: the file's time tells the attempts apart, 09's the later.
touch -d '-1 hour' "$out/group/01-ivanova.csv"
printf 'Преподаватель;Петрова А. С.\n' >>"$out/group/02-petrov.csv"
printf '[department]\nname=Кафедра ПТМ\n[grades]\nmark_5=9\nmark_4=7\nmark_3=5\n' >"$out/profile.ini"

"$talviro" --check-sheet "$out/sheet.pdf" --profile "$out/profile.ini" "$out/group" 2>"$out/stderr" ||
  fail "exit $?: $(cat "$out/stderr")"
text=$(pdftotext -layout -enc UTF-8 "$out/sheet.pdf" -)
for wanted in "Кафедра ПТМ" "Ведомость проверки лабораторной работы" "Группа: ТМ-21, ТМ-22" "Преподаватель: Петрова А. С." \
  "ТМ-21: студентов 3" "оценки: «5» — 3"; do
  # The summary's lines wrap at the text width: the words are looked for across line ends.
  grep -qF -- "$wanted" <<<"$(tr '\n' ' ' <<<"$text")" || fail "the sheet lacks «$wanted»"
done
# Row by row as talviro-calc: the students in its order, each with its points.
"$calc" --check --profile "$out/profile.ini" --grades "$out/grades.csv" "$out/group" >/dev/null || true
# The grades file's rows: the student, else the file's name (the twelfth field, Файл).
expected=$(tail -n +2 "$out/grades.csv" | awk -F';' '{ if ($1 != "") print $1; else { n = split($12, p, "/"); print p[n] } }')
got=$(grep -oE '(Иванова А\. С\.|иванова а\.с\.|Петров Б\. Д\.|Сидоров В\. Г\.|Кузнецова Г\. Е\.|Попов Е\. З\.|06-broken\.csv)' <<<"$text")
[ "$got" = "$expected" ] || fail "the sheet's rows differ from talviro-calc's: «$got» against «$expected»"
grep -qE "Попов Е\. З\. +7 +— +— +ошибка +5 +3" <<<"$text" || fail "Попов's row: $(grep Попов <<<"$text")"

# A student's controls do not reach the page (the hostile name and group), and a "%2" in a group's
# name stays as typed.
mkdir "$out/hostile"
cp "$data/group/10-formula.csv" "$out/hostile/"
sed 's/^Группа;.*/Группа;ТМ-%2/' "$data/group/02-petrov.csv" >"$out/hostile/02-petrov.csv"
"$talviro" --check-sheet "$out/hostile.pdf" "$out/hostile" 2>"$out/stderr" || fail "exit $?: $(cat "$out/stderr")"
hostile=$(pdftotext -layout -enc UTF-8 "$out/hostile.pdf" -)
if LC_ALL=C grep -q $'[\x01-\x08\x0b\x1b\x7f]' <<<"$hostile"; then fail "a control character on the sheet"; fi
grep -qF "]0;взлом" <<<"$hostile" || fail "the hostile group is not shown without its controls"
grep -qF "ТМ-%2: студентов 1" <<<"$hostile" || fail "a group's %2: $(grep -F 'ТМ-' <<<"$hostile")"

status=0
"$talviro" --reports "$out/reports" --profile "$out/profile.ini" "$out/group" 2>"$out/stderr" || status=$?
[ $status -eq 1 ] || fail "--reports with works that do not compute ended with $status, not 1"
for name in "ТМ-21 Петров Б. Д." "ТМ-21 Сидоров В. Г." "ТМ-22 Кузнецова Г. Е." "ТМ-21 иванова а.с."; do
  [ -s "$out/reports/$name.pdf" ] || fail "no report «$name.pdf»: $(ls "$out/reports")"
done
[ "$(ls "$out/reports" | wc -l)" -eq 4 ] || fail "not one report a student that computes: $(ls "$out/reports")"
grep -q "07-popov.csv: отчёт не записан — ошибка" "$out/stderr" || fail "the work with an error is not named: $(cat "$out/stderr")"
grep -q "06-broken.csv: отчёт не записан — не таблица измерений" "$out/stderr" || fail "the broken file is not named"
report=$(pdftotext -enc UTF-8 "$out/reports/ТМ-21 Петров Б. Д..pdf" -)
grep -qF "Выполнил: студент гр. ТМ-21 Петров Б. Д." <<<"$report" || fail "a report of another student"
# The sheet of those reports: each is read for the document it carries.
"$talviro" --check-sheet "$out/of-reports.pdf" --profile "$out/profile.ini" "$out/reports" 2>"$out/stderr" ||
  fail "exit $?: $(cat "$out/stderr")"
of_reports=$(pdftotext -layout -enc UTF-8 "$out/of-reports.pdf" - | tr '\n' ' ')
for wanted in "ТМ-21: студентов 3; верно 3" "ТМ-22: студентов 1; верно 1"; do
  grep -qF -- "$wanted" <<<"$of_reports" || fail "the sheet of the reports lacks «$wanted»: $of_reports"
done

status=0
printf '[variant 2]\nl1=1\n' >"$out/bad.ini"
"$talviro" --check-sheet "$out/bad.pdf" --profile "$out/bad.ini" "$out/group" 2>"$out/stderr" || status=$?
[ $status -eq 2 ] || fail "a profile that does not read ended with $status, not 2"
grep -q "Строка 1: в разделе варианта 2 нет константы l2" "$out/stderr" || fail "the profile's fault: $(cat "$out/stderr")"
[ ! -e "$out/bad.pdf" ] || fail "a sheet was written with a profile that does not read"

status=0
"$talviro" --check-sheet "$out/none.pdf" 2>"$out/stderr" || status=$?
[ $status -eq 2 ] || fail "no works ended with $status, not 2"
echo "check sheet and reports: ok"
