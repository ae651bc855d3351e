#!/bin/bash
# Drives talviro-calc from outside and compares exit codes, stdout and stderr byte for byte.
# Usage: run_cli_tests.sh TALVIRO_CALC DATA_DIR VERSION
set -u
calc=$1
data=$2
version=$3
source "$(dirname "$0")/cli_test_helpers.sh"

sheets="$data/worked-sheets.txt"

name="worked example, --sheets"
run --sheets --student 2.3 --decimal-separator . "$data/worked.csv"
expect_rc 0; expect_file out "$sheets"; expect_empty err

name="options after the file"
run "$data/worked.csv" --decimal-separator=. --sheets --student 2.3
expect_rc 0; expect_file out "$sheets"; expect_empty err

name="comma as separator"
tr . , <"$sheets" >"$work/comma-sheets.txt"
run --sheets --student 2,3 --decimal-separator , "$data/worked-comma.csv"
expect_rc 0; expect_file out "$work/comma-sheets.txt"; expect_empty err

name="the C locale gives a point"
LC_ALL=C run --sheets --student 2.3 "$data/worked.csv"
expect_rc 0; expect_file out "$sheets"; expect_empty err

name="a locale that is not installed: a point, and stderr says how to choose"
env LC_ALL=xx_YY.UTF-8 "$calc" --sheets --student 2.3 "$data/worked.csv" >"$work/out" 2>"$work/err"
rc=$?
expect_rc 0; expect_file out "$sheets"
expect_text err "talviro-calc: локаль «xx_YY.UTF-8» не установлена в системе, поэтому числа читаются и пишутся с точкой; другой десятичный разделитель задаёт ключ --decimal-separator (например, --decimal-separator ,)
"

name="processing only, on a document holding the results"
head -n 21 "$sheets" >"$work/results.csv"
run --processing-only --sheets --student 2.3 --decimal-separator . "$work/results.csv"
expect_rc 0; expect_file out "$sheets"; expect_empty err

# Coefficients 0.30 0.31 0.29 0.30 ... in both blocks, means 0.30: with t = 3.71806, Δx = 0.0096, which
# rounds to one digit as 0.01, a first digit 1, and so is stated with two digits.
awk -F';' -v OFS=';' 'NR > 1 { split("0.30 0.31 0.29", x, " "); $10 = x[(NR - 2) % 10 % 3 + 1]
                               if (NR == 6 || NR == 16) $11 = "0.30" } { print }' "$work/results.csv" >"$work/edge.csv"

name="a statement whose rounding makes a first digit 1"
run --processing-only --student 3.71806 --decimal-separator . "$work/edge.csv"
expect_rc 0; expect_empty err
expect_text out "$work/edge.csv
  Сухая, чистая:   x = 0.3 ± 0.0096, k_v = 3.20000 %
  Влажная, чистая: x = 0.3 ± 0.0096, k_v = 3.20000 %
  Для отчёта:
    Сухая, чистая: x = 0.300 ± 0.010
    Влажная, чистая: x = 0.300 ± 0.010
    P > 0.99 (t = 3.71806, n = 10)
"

name="means 1E and 1E-, read as 1 by the processing, are stated"
sed '6s/;0\.30$/;1E/; 16s/;0\.30$/;1E-/' "$work/edge.csv" >"$work/edge-1e.csv"
run --processing-only --student 2.3 --decimal-separator . "$work/edge-1e.csv"
expect_rc 0; expect_empty err
expect_text out "$work/edge-1e.csv
  Сухая, чистая:   x = 1 ± 0.5367, k_v = 53.67000 %
  Влажная, чистая: x = 1 ± 0.5367, k_v = 53.67000 %
  Для отчёта:
    Сухая, чистая: x = 1.0 ± 0.5
    Влажная, чистая: x = 1.0 ± 0.5
    P ≈ 0.95 (t = 2.3, n = 10)
"

name="summary with processing"
run --student 2.3 --decimal-separator . "$data/worked.csv"
expect_rc 0; expect_empty err
expect_text out "$data/worked.csv
  Сухая, чистая:   x = 0.34839 ± 0.00572, k_v = 1.64190 %
  Влажная, чистая: x = 0.20087 ± 0.00281, k_v = 1.40060 %
  Для отчёта:
    Сухая, чистая: x = 0.348 ± 0.006
    Влажная, чистая: x = 0.2009 ± 0.0028
    P ≈ 0.95 (t = 2.3, n = 10)
"

name="summary with processing, comma as separator"
run --student 2,3 --decimal-separator , "$data/worked-comma.csv"
expect_rc 0; expect_empty err
expect_text out "$data/worked-comma.csv
  Сухая, чистая:   x = 0,34839 ± 0,00572, k_v = 1,64190 %
  Влажная, чистая: x = 0,20087 ± 0,00281, k_v = 1,40060 %
  Для отчёта:
    Сухая, чистая: x = 0,348 ± 0,006
    Влажная, чистая: x = 0,2009 ± 0,0028
    P ≈ 0,95 (t = 2,3, n = 10)
"

name="summary of the friction calculation alone, two files"
run --decimal-separator , "$data/worked-comma.csv" "$data/worked-comma.csv"
expect_rc 0; expect_empty err
expect_text out "$data/worked-comma.csv
  Сухая, чистая:   x̄ = 0,34839
  Влажная, чистая: x̄ = 0,20087
$data/worked-comma.csv
  Сухая, чистая:   x̄ = 0,34839
  Влажная, чистая: x̄ = 0,20087
"

name="a failing file stops the run"
run --decimal-separator . "$data/worked.csv" "$data/failing.csv" "$data/worked.csv"
expect_rc 1
expect_text err "строка 4: R·l2·D2 ≤ H·l1·D1, логарифм не определён (не перепутаны ли D1 и D2?)
"
expect_text out "$data/worked.csv
  Сухая, чистая:   x̄ = 0.34839
  Влажная, чистая: x̄ = 0.20087
$data/failing.csv
  ошибка: строка 4: R·l2·D2 ≤ H·l1·D1, логарифм не определён (не перепутаны ли D1 и D2?)
"

name="a failing file, --sheets shows the partial writes"
run --sheets --student 2.3 --decimal-separator . "$data/failing.csv"
expect_rc 1; expect_file out "$data/failing-sheets.txt"
expect_text err "строка 4: R·l2·D2 ≤ H·l1·D1, логарифм не определён (не перепутаны ли D1 и D2?)
"

name="a bad Student coefficient"
run --student 2,3 --decimal-separator . "$data/worked.csv"
expect_rc 1
expect_text err "коэффициент Стьюдента «2,3» — не число; десятичный разделитель — точка.
"
run --student t --decimal-separator . "$data/worked.csv"
expect_rc 1
expect_text err "коэффициент Стьюдента «t» — не число.
"

name="a malformed file prints nothing"
run --decimal-separator . "$data/worked.csv" "$data/malformed.csv"
expect_rc 2; expect_empty out
expect_contains err "malformed.csv: Строка 21: документ кончается"

name="a file over one mebibyte"
{ cat "$data/worked.csv"; head -c 1048576 /dev/zero | tr '\0' ' '; } >"$work/big.csv"
run --decimal-separator . "$work/big.csv"
expect_rc 2; expect_empty out; expect_contains err "Файл больше 1 МиБ."

name="analysis, text"
run --analysis --instrument-error D1=0.5 --instrument-error=D2=0,5 --decimal-separator . "$data/worked.csv"
# The expected files name the document as "worked.csv"; the run names it by its path.
sed "1s|^worked.csv\$|$data/worked.csv|" "$data/worked-analysis.txt" >"$work/analysis.txt"
expect_rc 0; expect_file out "$work/analysis.txt"; expect_empty err

name="analysis, JSON"
run "$data/worked.csv" --json --decimal-separator . --instrument-error D1=0,5 --instrument-error D2=0.5
sed "s|^{\"file\":\"worked.csv\"|{\"file\":\"$data/worked.csv\"|" "$data/worked-analysis.json" >"$work/analysis.json"
expect_rc 0; expect_file out "$work/analysis.json"; expect_empty err
if command -v python3 >/dev/null; then
    python3 -c 'import json, sys; [json.loads(line) for line in sys.stdin]' <"$work/out" || fail "not JSON lines"
fi

name="JSON escapes a file name, and a byte that is not UTF-8 becomes U+FFFD"
odd="$work/"$'a"b\\\xff\tc.csv'
cp "$data/worked.csv" "$odd"
run --json --decimal-separator . "$odd"
expect_rc 0
expect_contains out "{\"file\":\"$work/a\\\"b\\\\\\ufffd\\tc.csv\","

name="analysis with a comma as separator"
run --analysis --instrument-error D1=0,5 --instrument-error D2=0,5 --decimal-separator , "$data/worked-comma.csv"
expect_rc 0; expect_empty err
expect_contains out "    x = 0,348 ± 0,023, P = 0,95"
expect_contains out "При P = 0,95 состояние ленты изменяет коэффициент трения: разность средних 0,14752 значима"

# choices.csv is the worked example with its details and stored choices: P = 0.99, ΔD1 = ΔD2 = 0.5,
# row 5 excluded.
name="the document's own choices and details"
run --json --decimal-separator . "$data/choices.csv"
expect_rc 0; expect_empty err
expect_contains out '"about":{"student":"Иванов \"И\" ; Пётр","group":"ТМ-21","teacher":"","date":"","variant":"","record_book":"","email":"","report_date":""}'
expect_contains out '"p":0.99,'
expect_contains out '"n":9,'
expect_contains out '"excluded":[5]'
expect_contains out '"statement":"x = 0.347 ± 0.024, P = 0.99"'

name="recheck: an exclusion without a gross error and a gross error kept are flagged"
run --check --json --decimal-separator . "$data/choices.csv"
expect_contains out '"kind":"exclusion_without_outlier","series":"сухая","text":"опыт исключён без признаков промаха (сухая серия: опыт 5: G = 1.585 ≤ G_T = 2.482)"'
sed '18s/^\( *7;;\)11;61;/\115;61;/' "$data/worked.csv" >"$work/outlier.csv"
run --check --json --decimal-separator . "$work/outlier.csv"
expect_contains out '"kind":"outlier_kept","series":"влажная","text":"промах оставлен в серии (влажная серия: опыт 7: G = 2.813 > G_T = 2.290)"'
run --analysis --decimal-separator . "$work/outlier.csv"
expect_contains out "    Опыт 7 подозрителен (G = 2.813 > G_T = 2.290), но оставлен в серии."

name="options replace the document's choices"
run --json --confidence 0,95 --instrument-error D1= --exclude 6 --decimal-separator . "$data/choices.csv"
expect_rc 0; expect_empty err
expect_contains out '"p":0.95,'
expect_contains out '"excluded":[6]'
expect_contains out '"theta":{"D1":0,"D2":0.00'

name="an analysis error, text"
{ cat "$data/choices.csv"; printf 'Исключён опыт;1\nИсключён опыт;2\nИсключён опыт;3\n'; } >"$work/four.csv"
run --analysis --decimal-separator . "$work/four.csv" "$data/worked.csv"
expect_rc 1
expect_text err "В серии «Сухая, чистая» исключено больше 3 опытов.
"
expect_text out "$work/four.csv
  Студент: Иванов \"И\" ; Пётр
  Группа: ТМ-21
  ошибка: В серии «Сухая, чистая» исключено больше 3 опытов. (строка 5)
"

name="an analysis error, JSON"
run --json --decimal-separator . "$work/four.csv"
expect_rc 1
expect_contains out '"status":"error","error":{"message":"В серии «Сухая, чистая» исключено больше 3 опытов.","row":5,"column":null},"p":null,"outlier_screen":null,"series":[],"comparison":null'

name="a failing friction calculation, JSON"
run --json --decimal-separator . "$data/failing.csv"
expect_rc 1
expect_text err "строка 4: R·l2·D2 ≤ H·l1·D1, логарифм не определён (не перепутаны ли D1 и D2?)
"
expect_contains out '"status":"error","error":{"message":"строка 4: R·l2·D2 ≤ H·l1·D1, логарифм не определён (не перепутаны ли D1 и D2?)","row":4,"column":null}'

# profile.ini gives P = 0,99, ΔD1 = ΔD2 = 0.5, Δl1 = 0.001 and the department's name. Each run with it
# must equal a run without it that gives the same choices as options, once the name is taken out.
profile="$data/profile.ini"
department="Кафедра подъёмно-транспортных машин"
run_pair() { # the run with the profile to $work/with, the same without it to $work/without
    "$calc" --profile "$profile" "$@" >"$work/with" 2>"$work/err"
    rc=$?
    sed -i "s|\"department\":\"$department\",|\"department\":\"\",|" "$work/with"
}
same_as() { # options of the run without the profile
    "$calc" "$@" >"$work/without" 2>/dev/null
    cmp -s "$work/with" "$work/without" || { fail "differs from the run with $*"; diff "$work/without" "$work/with" | head -6; }
}
{ cat "$data/worked.csv"; printf 'Погрешность D1;0,2\n'; } >"$work/own-d1.csv"

name="the profile's defaults"
run_pair --json --decimal-separator . "$data/worked.csv"
expect_rc 0; expect_empty err
same_as --json --decimal-separator . --confidence 0.99 --instrument-error D1=0.5 --instrument-error D2=0.5 \
    --instrument-error l1=0.001 "$data/worked.csv"
grep -qF '"p":0.99,' "$work/with" || fail "the profile's P is not used"

name="the document's limit over the profile's"
run_pair --json --decimal-separator . "$work/own-d1.csv"
expect_rc 0; expect_empty err
same_as --json --decimal-separator . --confidence 0.99 --instrument-error D2=0.5 --instrument-error l1=0.001 \
    "$work/own-d1.csv"

name="options over the document and the profile"
run_pair --json --decimal-separator . --confidence 0.95 --instrument-error l1= --instrument-error D2=0.1 "$work/own-d1.csv"
expect_rc 0; expect_empty err
same_as --json --decimal-separator . --confidence 0.95 --instrument-error D2=0.1 "$work/own-d1.csv"

name="the department in JSON and in the text's header"
run --json --profile "$profile" --decimal-separator . "$data/worked.csv"
expect_contains out "{\"file\":\"$data/worked.csv\",\"department\":\"$department\",\"about\":"
run_pair --analysis --decimal-separator . "$data/worked.csv"
expect_rc 0
[ "$(sed -n 2p "$work/with")" = "  Кафедра: $department" ] || fail "second line: $(sed -n 2p "$work/with")"
sed -i 2d "$work/with"
same_as --analysis --decimal-separator . --confidence 0.99 --instrument-error D1=0.5 --instrument-error D2=0.5 \
    --instrument-error l1=0.001 "$data/worked.csv"

# gross.csv has a gross error in row 10, which the screen marks.
sed 's/^            10;;12;41;/            10;;12;60;/' "$data/worked.csv" >"$work/gross.csv"
printf '[analysis]\noutlier_screen=false\n' >"$work/screen-off.ini"
name="the outlier screen off"
run --json --decimal-separator . "$work/gross.csv"
expect_contains out '"outlier_screen":true,'
expect_contains out '"critical":2.2899540844795996,"suspects":[10]}'
run --json --profile "$work/screen-off.ini" --decimal-separator . "$work/gross.csv"
expect_rc 0; expect_empty err
expect_contains out '"outlier_screen":false,'
expect_contains out '"g_min":2.802096074792817,"critical":2.2899540844795996,"suspects":[]}'
expect_contains out '"notes":["Проверка на грубые погрешности отключена: подозрительные опыты не отмечаются."]'
run --analysis --profile "$work/screen-off.ini" --decimal-separator . "$work/gross.csv"
expect_contains out "    критерий Граббса: G_max = 0.58945, G_min = 2.8021, G_T = 2.29
    Проверка на грубые погрешности отключена: подозрительные опыты не отмечаются.
"

name="a malformed profile"
printf '[analysis]\r\nconfidence=0,95\r\n' >"$work/comma.ini"
run --json --profile "$work/comma.ini" "$data/worked.csv"
expect_rc 2; expect_empty out
expect_text err "talviro-calc: профиль кафедры $work/comma.ini: Строка 2: в значении ключа «confidence» запятая вне кавычек: так записывается список; возьмите значение в двойные кавычки, например \"0,95\".
"

name="a missing profile"
run --analysis --profile "$data/no-such.ini" "$data/worked.csv"
expect_rc 2; expect_empty out
expect_text err "talviro-calc: профиль кафедры $data/no-such.ini: Нет такого файла.
"

name="a profile over the size"
head -c 65537 /dev/zero | tr '\0' '\n' >"$work/big.ini"
run --analysis --profile "$work/big.ini" "$data/worked.csv"
expect_rc 2; expect_empty out; expect_contains err "Файл профиля больше 64 КиБ."

name="an option error names the option"
run --analysis --confidence 0.5 "$data/worked.csv"
expect_rc 2; expect_empty out
expect_text err "talviro-calc: доверительная вероятность может быть только 0,90, 0,95 или 0,99, а не «0.5»
Подробнее: talviro-calc --help
"

usage_cases=(
    "analysis and JSON together|--analysis|--json|$data/worked.csv"
    "analysis with a Student coefficient|--analysis|--student|2.3|$data/worked.csv"
    "JSON with the sheets|--json|--sheets|$data/worked.csv"
    "a choice without the analysis|--confidence|0.95|$data/worked.csv"
    "a confidence level not offered|--json|--confidence|0.8|$data/worked.csv"
    "an unknown quantity|--json|--instrument-error|L1=0.1|$data/worked.csv"
    "a limit without a name|--json|--instrument-error|0.1|$data/worked.csv"
    "a negative limit|--json|--instrument-error|D1=-0.5|$data/worked.csv"
    "a limit that is not a number|--json|--instrument-error|D1=half|$data/worked.csv"
    "a limit given twice|--json|--instrument-error|D1=0.5|--instrument-error|D1=0.4|$data/worked.csv"
    "row 0|--json|--exclude|0|$data/worked.csv"
    "row 21|--json|--exclude|21|$data/worked.csv"
    "a row that is not a number|--json|--exclude|5a|$data/worked.csv"
    "a row excluded twice|--json|--exclude|5|--exclude|5|$data/worked.csv"
    "four exclusions in a series|--json|--exclude|11|--exclude|12|--exclude|13|--exclude|20|$data/worked.csv"
    "a profile without the analysis|--profile|$data/profile.ini|$data/worked.csv"
    "a profile given twice|--json|--profile|$data/profile.ini|--profile=$data/profile.ini|$data/worked.csv"
    "a profile with an empty path|--json|--profile=|$data/worked.csv"
    "a profile that is a folder|--json|--profile|$data|$data/worked.csv"

    "unknown option|--bogus|$data/worked.csv"
    "repeated option|--sheets|--sheets|$data/worked.csv"
    "repeated value option|--student|1|--student=2|$data/worked.csv"
    "separator of two characters|--decimal-separator|ab|$data/worked.csv"
    "empty separator|--decimal-separator=|$data/worked.csv"
    "processing only without Student|--processing-only|$data/worked.csv"
    "sheets with two files|--sheets|$data/worked.csv|$data/worked.csv"
    "no file|--sheets"
    "option value missing|$data/worked.csv|--student"
    "missing file|$data/no-such-file.csv"
    "a folder|$data"
    "standard input twice|-|-"
    "grades without the check|--grades|$work/g.csv|$data/worked.csv"
    "jobs without the check|--jobs|2|$data/worked.csv"
    "the check with a Student coefficient|--check|--student|2.3|$data/worked.csv"
    "the check with the analysis|--check|--analysis|$data/worked.csv"
    "no jobs|--check|--jobs|0|$data/worked.csv"
    "jobs that are not a number|--check|--jobs=many|$data/worked.csv"
    "a value for a switch|--check=yes|$data/worked.csv"
    "an unknown short option|-x|$data/worked.csv"
    "grades into a missing folder|--check|--grades|$work/no-such/g.csv|$data/worked.csv"
    "a grades format without grades|--check|--grades-format|moodle|$data/worked.csv"
    "a grades format of another name|--check|--grades|$work/g.csv|--grades-format|xlsx|$data/worked.csv"
    "a profile and no profile|--check|--profile|$data/profile.ini|--no-profile|$data/worked.csv"
    "no profile without its mode|--no-profile|$data/worked.csv"
)
for entry in "${usage_cases[@]}"; do
    IFS='|' read -r -a args <<<"$entry"
    name=${args[0]}
    run "${args[@]:1}"
    expect_rc 2; expect_empty out
    [ -s "$work/err" ] || fail "no message on stderr"
done

# The recheck of a small group: a table of what each document is, then the table, the summary and the
# grades file byte for byte.
group_expectations=(
    # file | check | the kinds of its warnings
    "group/01-ivanova.csv|верно|same_student"
    "group/02-petrov.csv|верно|copied_readings"
    "group/03-sidorov.csv|верно|copied_readings"
    "group/04-kuznetsova.csv|верно|worked_example worked_example"
    "group/05-smirnov.csv|результаты не сходятся|"
    "group/06-broken.csv|не таблица измерений|"
    "group/07-popov.csv|ошибка|"
    "group/08-no-details.csv|верно|"
    "group/09-ivanova-again.csv|верно|same_student"
    "group/10-formula.csv|верно|"
    "group/late/11-morozov.csv|верно|uniform_readings uniform_readings low_scatter"
    "group/late/12-volkova.csv|верно|uniform_readings"
)
name="recheck of a group, JSON"
run_in "$data" --check --json --jobs 3 --decimal-separator . group
expect_rc 1; expect_empty err
[ "$(wc -l <"$work/out")" -eq $((${#group_expectations[@]} + 1)) ] || fail "not a line a document and a summary"
for entry in "${group_expectations[@]}"; do
    IFS='|' read -r file check kinds <<<"$entry"
    line=$(grep -F "{\"file\":\"$file\"" "$work/out")
    [[ $line == *"\"check\":\"$check\""* ]] || fail "$file: not «$check»"
    got=$(grep -o '"kind":"[a-z_]*"' <<<"$line" | sed 's/"kind":"\(.*\)"/\1/' | paste -sd ' ' -)
    [ "$got" = "$kinds" ] || fail "$file: warnings «$got», expected «$kinds»"
done
expect_contains out '"check_details":{"message":"пусто, а нужно число.","row":13,"column":3}'
expect_contains out '"cells":[{"row":5,"column":10,"saved":"0.35000","computed":"0.34628"}]'
expect_contains out '"group":"\u001b]0;взлом\u0007ТМ-21\r"'
expect_contains out '{"kind":"copied_readings","series":"сухая","cluster":1,"files":["group/02-petrov.csv","group/03-sidorov.csv"]}'
expect_contains out '{"kind":"copied_readings","series":"сухая","text":"совпадающие показания (сухая серия): группа 1","cluster":1}'

name="recheck of a group, table and grades"
run_in "$data" --check --grades "$work/grades.csv" --decimal-separator . group
expect_rc 1; expect_empty err
expect_file out "$data/check-table.txt"
if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$work/out"; then fail "a control character reached the table"; fi
cmp -s "$work/grades.csv" "$data/check-grades.csv" || { fail "grades differ"; diff "$data/check-grades.csv" "$work/grades.csv" | head; }
[ -z "$(find "$work" -maxdepth 1 -name '.grades.csv.*')" ] || fail "the temporary grades file is left"

name="recheck: the profile's points and deductions"
printf '[grades]\npoints="7,5"\ndeduct_copied_readings=1\ndeduct_error=8\n' >"$work/grades.ini"
run_in "$data" --check --profile "$work/grades.ini" --grades "$work/grades.csv" --decimal-separator , \
    group/02-petrov.csv group/06-broken.csv group/03-sidorov.csv
expect_rc 1
grep -q '^Петров Б. Д.;ТМ-21;2;;;;;ошибка;0;;' "$work/grades.csv" || fail "error and copy: not 0 points"
grep -q '^;;;;;;;не таблица измерений;0;;.*;group/06-broken.csv;$' "$work/grades.csv" || fail "not a document: not 0 points"
run_in "$data" --check --profile "$work/grades.ini" --grades "$work/grades.csv" --decimal-separator . \
    group/02-petrov.csv group/03-sidorov.csv group/08-no-details.csv
grep -q '^Петров Б. Д.;ТМ-21;2;;;x = .*;верно;6.5;;Расчёт верен.;group/02-petrov.csv;$' "$work/grades.csv" ||
    fail "a copy: not 6.5 points, or the feedback speaks of the warning"
grep -q '^;;;;;x = .*;верно;7.5;;Расчёт верен.;group/08-no-details.csv;$' "$work/grades.csv" || fail "correct: not 7.5 points"

name="recheck: one job gives the same table"
run_in "$data" --check --jobs 1 --grades "$work/grades.csv" --decimal-separator . group
expect_rc 1; expect_file out "$data/check-table.txt"

name="recheck of a correct document alone, from standard input"
run --check --decimal-separator . - <"$data/group/08-no-details.csv"
expect_rc 0; expect_empty err
expect_contains out "1   -                             "
expect_contains out "Документов: 1, студентов: 1. Верно: 1, из них без предупреждений: 1."

name="recheck: a pipe, a device, a link loop and a missing file each get a line, and the run ends"
mkdir -p "$work/odd/sub"
cp "$data/group/08-no-details.csv" "$work/odd/a.csv"
mkfifo "$work/odd/b-pipe.csv"
ln -s /dev/null "$work/odd/c-device.csv"
ln -s d-loop.csv "$work/odd/d-loop.csv"
ln -s .. "$work/odd/sub/up"
ln -s no-such.csv "$work/odd/e-dangling.csv"
timeout 20 "$calc" --check --decimal-separator . "$work/odd" "$work/none.csv" >"$work/out" 2>"$work/err"
rc=$?
expect_rc 1; expect_empty err
expect_line() { # file, the status the remarks under the table give it
    grep -A1 -E "^  [0-9]+\. $1\$" "$work/out" | tail -n 1 | grep -qxF "     $2" || fail "no remark for $1: «$2»"
}
expect_line "$work/odd/b-pipe.csv" "не таблица измерений: Это именованный канал, а не файл."
expect_line "$work/odd/c-device.csv" "не таблица измерений: Это устройство, а не файл."
expect_line "$work/odd/d-loop.csv" "не таблица измерений: Символические ссылки образуют петлю."
expect_line "$work/odd/sub/up" \
    "не таблица измерений: Ссылка ведёт в папку, которая уже просматривается: петля символических ссылок."
expect_line "$work/odd/e-dangling.csv" "не таблица измерений: Нет такого файла."
expect_line "$work/none.csv" "не таблица измерений: Нет такого файла."
expect_contains out "Документов: 7, студентов: 7. Верно: 1"

name="recheck of a folder without documents"
mkdir -p "$work/empty/sub"
run --check "$work/empty"
expect_rc 1; expect_empty out; expect_contains err "нет ни одного документа"

# The gradebook against a profile with variants, the lab's limits and marks. Four documents of the
# group, one of them a second attempt of another that is older by its Дата отчёта.
mkdir -p "$work/book"
cp "$data/group/02-petrov.csv" "$data/group/03-sidorov.csv" "$data/group/04-kuznetsova.csv" "$work/book/"
cp "$data/group/late/12-volkova.csv" "$work/book/"
printf 'Погрешность D1;0\nЭлектронная почта;volkova@example.org\nНомер зачётной книжки;=21-07\n' >>"$work/book/12-volkova.csv"
# Сидоров's second attempt: the same work saved earlier, with a wrong mean; the later one counts.
sed 's/^\( *5;Сухая, чистая;.*;\)\([0-9.]*\)$/\10.99999/' "$data/group/03-sidorov.csv" >"$work/book/13-sidorov-old.csv"
printf 'Дата отчёта;2026-12-01 10:00:00\n' >>"$work/book/13-sidorov-old.csv"
printf 'Дата отчёта;2026-12-02 09:00\n' >>"$work/book/03-sidorov.csv"
cat >"$work/variants.ini" <<'EOF'
[variant 2]
l1 = 0.5
l2 = 0.4
H = 0.2
R = 0.15
a = 3.14
[variant 3]
l1 = 0.5
l2 = 0.4
H = 0.2
R = 0.15
a = "2,09"
[variant 12]
l1 = 0.5
l2 = 0.4
H = 0.2
R = 0.15
a = 3.14
[limits]
error_D1 = 0.5
error_D2 = 0.5
[grades]
mark_5 = 9
mark_4 = 7
mark_3 = 5
EOF

name="gradebook: variants, the lab's limits, marks and attempts"
run_in "$work/book" --check --profile "$work/variants.ini" --grades "$work/grades.csv" --decimal-separator . .
expect_rc 1; expect_empty err
row() { grep -E "^[0-9]+ +$1" "$work/out"; }
[[ $(row "Петров") == *"верно        10     5           копия 1" ]] || fail "Петров: $(row Петров)"
[[ $(row "Сидоров") == *"верно        5      3           копия 1, константы, попыток 2" ]] || fail "Сидоров: $(row Сидоров)"
[[ $(row "Волкова") == *"верно        10     5           ровные, Δ лаб." ]] || fail "Волкова: $(row Волкова)"
[[ $(row "Кузнецова") == *"пример, вариант?" ]] || fail "Кузнецова: $(row Кузнецова)"
[ "$(grep -cE '^[0-9]+ ' "$work/out")" -eq 4 ] || fail "not a row a student"
expect_contains out "     константы не соответствуют варианту 3: a = 3.14, а не 2.09"
expect_contains out "     другие попытки: ./13-sidorov-old.csv"
expect_contains out "     пределы погрешности ниже лабораторных: D1 = 0, а в лаборатории 0.5; Δ рассчитана с лабораторными"
expect_contains out "     вариант не указан"
expect_contains out "  совпадающие показания, группа 1 (сухая серия): 3 работы — ./02-petrov.csv, ./03-sidorov.csv, ./13-sidorov-old.csv"
expect_contains out "  ТМ-21: студентов 2; верно 2, ошибка 0, не таблица 0, не сходится 0; средний балл 7.5; оценки: «5» — 1, «4» — 0, «3» — 1, «2» — 0."
# The lab's limit of D1 widens Δ: 0.37 ± 0.05 with the document's 0.
[[ $(row "Волкова") == *"0.37 ± 0.06"* ]] || fail "Δ not with the lab's limits"
grep -q '^Сидоров В. Г.;ТМ-21;3;;;x = .*;верно;5;3;Расчёт верен. Константы не соответствуют варианту 3: a = 3.14, а не 2.09. Возьмите константы своего варианта и выполните расчёт заново.;./03-sidorov.csv;./13-sidorov-old.csv$' \
    "$work/grades.csv" || fail "Сидоров's grades row"
grep -q "^Волкова З. К.;ТМ-22;12;'=21-07;volkova@example.org;x = 0.37 ± 0.06, P = 0.95;" "$work/grades.csv" ||
    fail "Волкова's identity and result"
if grep -q 'копи\|совпада\|пример\|равн\|просмотр' "$work/grades.csv"; then fail "the feedback speaks of a warning"; fi
run_in "$work/book" --check --json --profile "$work/variants.ini" --decimal-separator . .
for kind in variant_constants variant_unknown limits_below_lab; do
    expect_contains out "{\"kind\":\"$kind\",\"series\":null,"
done
# The work details a gradebook matches a student by, and the date that orders the attempts, as typed.
expect_contains out '"variant":"12","record_book":"=21-07","email":"volkova@example.org","report_date":""}'
expect_contains out '"record_book":"","email":"","report_date":"2026-12-02 09:00"}'
expect_contains out '"record_book":"","email":"","report_date":"2026-12-01 10:00:00"}'

name="gradebook: the latest attempt or the best, and a pass mark"
# The later attempt is the one with the wrong mean.
mkdir -p "$work/best"
cp "$work/book/03-sidorov.csv" "$work/best/a.csv"
sed 's/^Дата отчёта;.*/Дата отчёта;2026-12-03 08:00:00/' "$work/book/13-sidorov-old.csv" >"$work/best/b.csv"
printf '[grades]\npass = 6\n' >"$work/latest.ini"
run_in "$work/best" --check --profile "$work/latest.ini" --decimal-separator . a.csv b.csv
expect_rc 1
[[ $(row "Сидоров") == *"не сходится  5      не зачтено  попыток 2" ]] || fail "the latest attempt: $(row Сидоров)"
expect_contains out "другие попытки: a.csv"
printf '[grades]\nattempt = best\npass = 6\n' >"$work/best.ini"
run_in "$work/best" --check --profile "$work/best.ini" --decimal-separator . a.csv b.csv
[[ $(row "Сидоров") == *"верно        10     зачтено     попыток 2" ]] || fail "the best attempt: $(row Сидоров)"
expect_contains out "другие попытки: b.csv"

name="gradebook: one student whatever the case, ё or blanks"
mkdir -p "$work/names"
for n in "Алёшин А. А.|1" "алешин  а.а.|2" "АЛЕШИН А.А.|3" "Алешина А. А.|4"; do
    cp "$data/group/08-no-details.csv" "$work/names/${n#*|}.csv"
    printf 'Студент;%s\nГруппа;ТМ-21\n' "${n%|*}" >>"$work/names/${n#*|}.csv"
done
run_in "$work/names" --check --no-profile --decimal-separator . .
[ "$(grep -cE '^[0-9]+ ' "$work/out")" -eq 2 ] || fail "not two students: $(grep -E '^[0-9]+ ' "$work/out")"
[[ $(row "АЛЕШИН") == *"попыток 3" ]] || fail "the latest of three attempts: $(row АЛЕШИН)"
expect_contains out "другие попытки: ./1.csv, ./2.csv"

name="gradebook for Moodle"
run_in "$work/book" --check --profile "$work/variants.ini" --grades "$work/moodle.csv" --grades-format moodle \
    --decimal-separator . .
expect_rc 1
head -c 3 "$work/moodle.csv" | grep -q $'^\xef\xbb\xbf' && fail "a BOM in the Moodle file"
expect_text_of() { cmp -s <(printf '%s' "$2") "$1" || { fail "$(basename "$1") differs"; diff <(printf '%s' "$2") "$1"; }; }
expect_text_of "$work/moodle.csv" 'Электронная почта,Номер зачётной книжки,ФИО,Баллы,Отзыв
,,Петров Б. Д.,10,Расчёт верен.
,,Сидоров В. Г.,5,"Расчёт верен. Константы не соответствуют варианту 3: a = 3.14, а не 2.09. Возьмите константы своего варианта и выполните расчёт заново."
volkova@example.org,'"'"'=21-07,Волкова З. К.,10,"Расчёт верен. Пределы погрешности ниже лабораторных: D1 = 0, а в лаборатории 0.5; Δ рассчитана с лабораторными."
,,Кузнецова Г. Е.,10,Расчёт верен. Вариант не указан. Укажите свой вариант в сведениях о работе.
'

# A profile that does not read stops the run with its line, and the grades file is left as it was.
bad_profiles=(
    # name | profile text (\n for line ends) | the message
    "a constant missing|[variant 2]\nl1=1\nl2=1\nH=1\nR=1\n|Строка 1: в разделе варианта 2 нет константы a"
    "a constant not a number|[variant 2]\nl1=1\nl2=1\nH=1\nR=1\na=пи\n|Строка 6: константа a варианта 2 должна быть числом, а не «пи»."
    "a variant twice|[variant 2]\nl1=1\nl2=1\nH=1\nR=1\na=1\n[variant 2]\n|Строка 7: вариант 2 повторяется, он уже был в строке 1."
    "marks out of order|[grades]\nmark_5=7\nmark_4=9\nmark_3=5\n|Строка 3: порог mark_5 должен быть больше порога mark_4"
)
for entry in "${bad_profiles[@]}"; do
    IFS='|' read -r name text message <<<"$entry"
    name="refused profile: $name"
    printf "$text" >"$work/bad.ini"
    printf 'old\n' >"$work/kept.csv"
    run --check --profile "$work/bad.ini" --grades "$work/kept.csv" "$data/worked.csv"
    expect_rc 2; expect_empty out; expect_contains err "профиль кафедры $work/bad.ini: $message"
    [ "$(cat "$work/kept.csv")" = old ] || fail "the grades file was written"
    [ -z "$(find "$work" -maxdepth 1 -name '.kept.csv.*')" ] || fail "a temporary grades file is left"
done

name="the seat's profile, as the window finds it, and --no-profile"
mkdir -p "$work/config/talviro"
printf '[grades]\npoints=20\n' >"$work/config/talviro/profile.ini"
run --check --decimal-separator . "$data/group/08-no-details.csv"
expect_rc 0; expect_contains out "верно        20"
run --check --no-profile --decimal-separator . "$data/group/08-no-details.csv"
expect_rc 0; expect_contains out "верно        10"
mv "$work/config/talviro/profile.ini" "$work/system-config/" 2>/dev/null ||
    { mkdir -p "$work/system-config/talviro"; mv "$work/config/talviro/profile.ini" "$work/system-config/talviro/"; }
run --check --decimal-separator . "$data/group/08-no-details.csv"
expect_rc 0; expect_contains out "верно        20"
printf '[grades]\npoints=-1\n' >"$work/system-config/talviro/profile.ini"
run --check --decimal-separator . "$data/group/08-no-details.csv"
expect_rc 2; expect_empty out; expect_contains err "профиль кафедры $work/system-config/talviro/profile.ini: Строка 2:"
rm -r "$work/system-config/talviro"

name="-- ends the options"
cp "$data/worked.csv" "$work/-w.csv"
run_in "$work" --decimal-separator . -- -w.csv
expect_rc 0; expect_empty err; expect_contains out "-w.csv
  Сухая, чистая:   x̄ = 0.34839"

name="standard input in the other modes"
run --decimal-separator . - <"$data/worked.csv"
expect_rc 0; expect_contains out "-
  Сухая, чистая:   x̄ = 0.34839"

# Documents read the same on every seat: each is read with its own separator (its record, else its
# cells), and only the output's separator follows the locale. Point, comma and mixed documents give the
# same statuses, flags, points and results under C.UTF-8 and ru_RU.UTF-8, with one job and with three.
for locale in C.UTF-8 ru_RU.UTF-8; do
    locale -a 2>/dev/null | grep -qix "$(echo "$locale" | sed 's/UTF-8/utf-\\?8/')" ||
        { name="locale $locale"; fail "the locale is not made (scripts/install-deps makes it)"; }
done
# A number with a decimal comma becomes one with a point: the table's and grades' numbers only.
points_of() { sed 's/\([0-9]\),\([0-9]\)/\1.\2/g' "$1"; }
for locale in C.UTF-8 ru_RU.UTF-8; do
    for jobs in 1 3; do
        name="separators group, $locale, --jobs $jobs"
        (cd "$data" && LC_ALL= LANG=$locale exec "$calc" --check --jobs "$jobs" --grades "$work/g-$locale-$jobs.csv" separators) \
            >"$work/t-$locale-$jobs.txt" 2>"$work/err"
        rc=$?
        expect_rc 1; expect_empty err
        points_of "$work/t-$locale-$jobs.txt" >"$work/out"; expect_file out "$data/separators-table.txt"
        points_of "$work/g-$locale-$jobs.csv" >"$work/out"; expect_file out "$data/separators-grades.csv"
    done
done
name="separators group: the seat's separator in the output"
grep -qF '0,354 ± 0,030' "$work/t-ru_RU.UTF-8-1.txt" || fail "ru_RU table lacks 0,354 ± 0,030"
grep -qF '0.354 ± 0.030' "$work/t-C.UTF-8-1.txt" || fail "C table lacks 0.354 ± 0.030"

name="a point document on a comma seat, the coefficient typed with a comma"
LC_ALL= LANG=ru_RU.UTF-8 run --student 2,3 "$data/worked.csv"
expect_rc 0; expect_empty err
expect_contains out "  Сухая, чистая:   x = 0,34839 ± "
name="a comma document on a point seat, the coefficient typed with a point"
LC_ALL= LANG=C.UTF-8 run --student 2.3 "$data/worked-comma.csv"
expect_rc 0; expect_empty err
expect_contains out "  Сухая, чистая:   x = 0.34839 ± "
name="the same sheets on both seats, once their numbers are written alike"
LC_ALL= LANG=ru_RU.UTF-8 run --sheets --student 2,3 "$data/worked.csv"
expect_rc 0; points_of "$work/out" >"$work/ru-sheets.txt"
cmp -s "$work/ru-sheets.txt" "$sheets" || fail "ru_RU sheets differ from the C ones"

name="a forced separator the document does not use: the cell and the reason"
run --decimal-separator , "$data/worked.csv"
expect_rc 1
expect_text err "строка 1, a: «3.14» — не число; десятичный разделитель этой работы — запятая.
"
name="a mixed document: read with the separator most of its numbers have, and told"
run --decimal-separator . --student 2.3 "$data/separators/mixed.csv"
expect_rc 1
LC_ALL= LANG=C.UTF-8 run "$data/separators/mixed.csv"
expect_rc 1
expect_text err "talviro-calc: $data/separators/mixed.csv: числа записаны и с точкой, и с запятой; они читаются с запятой, как записано большинство
строка 3, D2: «33.5» — не число; десятичный разделитель этой работы — запятая.
"

# A separator record that does not read, one given twice, one the cells contradict: rc 2, nothing printed.
separator_cases=(
    "Десятичный разделитель;,,|Строка 22: десятичный разделитель должен быть одним знаком: «,» или «.», а не «,,»."
    "Десятичный разделитель;.|Строка 22: десятичный разделитель документа — точка, а все числа в нём записаны с запятой; исправьте запись «Десятичный разделитель» или числа."
    "Десятичный разделитель;,
Десятичный разделитель;,|Строка 23: ключ «Десятичный разделитель» повторяется, он уже был в строке 22."
)
for entry in "${separator_cases[@]}"; do
    name="bad separator record: ${entry%%|*}"
    { cat "$data/worked-comma.csv"; printf '%s\n' "${entry%%|*}"; } >"$work/bad-separator.csv"
    run --student 2,3 "$work/bad-separator.csv"
    expect_rc 2; expect_empty out
    expect_text err "talviro-calc: $work/bad-separator.csv: ${entry#*|}
"
done

name="--version"
run --version
expect_rc 0; expect_text out "talviro-calc $version
"

name="--help"
run --help
expect_rc 0; expect_contains out "Использование: talviro-calc"; expect_empty err

finish "talviro-calc checks"
