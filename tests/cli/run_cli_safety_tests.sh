#!/bin/bash
# talviro-calc against what can go wrong around it: output that cannot be written, hostile texts on the
# teacher's terminal, a gradebook that would replace a student's work, a run killed while it writes.
# Usage: run_cli_safety_tests.sh TALVIRO_CALC DATA_DIR
set -u
calc=$1
data=$2
source "$(dirname "$0")/cli_test_helpers.sh"

# No C0 control but the line end, no C1 control, no bidirectional control.
expect_terminal_safe() {
    if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/$1"; then fail "a control character reached $1"; fi
    if grep -qP '[\x{80}-\x{9f}\x{200e}\x{200f}\x{202a}-\x{202e}\x{2066}-\x{2069}]' "$work/$1"; then
        fail "a C1 or bidirectional control reached $1"
    fi
}
temporaries() { find "$1" -maxdepth 1 -name '.*.talviro-*' | sort; }

worked="$data/worked.csv"

# --- Output that cannot be written is never a success ---------------------------------------------
output_modes=(
    # name | arguments
    "summary|--decimal-separator|.|$worked"
    "processing|--student|2.3|--decimal-separator|.|$worked"
    "sheets|--sheets|--student|2.3|--decimal-separator|.|$worked"
    "analysis|--analysis|--decimal-separator|.|$worked"
    "JSON|--json|--decimal-separator|.|$worked"
    "check|--check|--decimal-separator|.|$data/group"
    "check as JSON|--check|--json|--decimal-separator|.|$data/group"
    "a failing document after a good one|--decimal-separator|.|$worked|$data/failing.csv"
    "help|--help"
    "version|--version"
)
for entry in "${output_modes[@]}"; do
    IFS='|' read -r -a args <<<"$entry"
    name="${args[0]}, into /dev/full"
    "$calc" "${args[@]:1}" >/dev/full 2>"$work/err"
    rc=$?
    expect_rc 2
    expect_contains err "talviro-calc: не удаётся записать результаты в стандартный вывод: на диске нет места."
    name="${args[0]}, stdout closed"
    "$calc" "${args[@]:1}" >&- 2>"$work/err"
    rc=$?
    expect_rc 2
    expect_text err "talviro-calc: не удаётся записать результаты в стандартный вывод: стандартный вывод закрыт.
"
done

name="more output than a buffer holds, into /dev/full"
for k in $(seq -w 1 300); do cp "$data/group/08-no-details.csv" "$work/many-$k.csv"; done
"$calc" --check --json --decimal-separator . "$work"/many-*.csv >/dev/full 2>"$work/err"
rc=$?
expect_rc 2; expect_contains err "на диске нет места"
rm -f "$work"/many-*.csv

name="the check into /dev/full leaves the old gradebook"
mkdir -p "$work/full"
printf 'old\n' >"$work/full/g.csv"
"$calc" --check --grades "$work/full/g.csv" --decimal-separator . "$data/group" >/dev/full 2>"$work/err"
rc=$?
expect_rc 2
[ "$(cat "$work/full/g.csv")" = old ] || fail "the gradebook was replaced though the table could not be written"
[ -z "$(temporaries "$work/full")" ] || fail "a temporary file is left: $(temporaries "$work/full")"

name="a closed stdout does not let the gradebook take descriptor 1"
"$calc" --check --grades "$work/full/g.csv" --decimal-separator . "$data/group" >&- 2>"$work/err"
rc=$?
expect_rc 2
[ "$(cat "$work/full/g.csv")" = old ] || fail "the gradebook was written"

name="a closed stderr and stdin do not matter to a good run"
"$calc" --decimal-separator . "$worked" >"$work/out" 2>&- <&-
rc=$?
expect_rc 0; expect_contains out "Сухая, чистая:   x̄ = 0.34839"

name="a closed stdin read as «-» is an empty document"
"$calc" --decimal-separator . - >"$work/out" 2>"$work/err" <&-
rc=$?
expect_rc 2; expect_empty out
expect_text err "talviro-calc: -: Строка 1: документ кончается, число записей — 0, а нужно 21.
"

name="output longer than the program's buffer arrives whole"
run --check --json --decimal-separator . "$data/group" "$data/group" "$data/group"
expect_rc 1; expect_empty err
[ "$(wc -c <"$work/out")" -gt 65536 ] || fail "the output is not longer than the buffer"
/usr/bin/python3 -c 'import json, sys; [json.loads(line) for line in sys.stdin]' <"$work/out" ||
    fail "a JSON line does not read back"
# The folder three times over: the first and the last time each document's line is the same (the
# second time its copies are numbered otherwise); the buffer fills in the last.
third=$((($(wc -l <"$work/out") - 1) / 3))
cmp -s <(sed -n "1,${third}p" "$work/out") <(sed -n "$((2 * third + 1)),$((3 * third))p" "$work/out") ||
    fail "the lines of the last pass differ from the first"

name="a pipe the reader closed early is no success either"
( trap '' PIPE; "$calc" --check --json --decimal-separator . "$data/group" "$data/group" "$data/group" \
    2>"$work/err" | head -c 1 >/dev/null; echo "${PIPESTATUS[0]}" >"$work/rc" )
rc=$(cat "$work/rc")
expect_rc 2; expect_contains err "программа, читавшая вывод, завершилась"

# --- Usage errors all exit with 2 -------------------------------------------------------------------
name="usage errors exit with 2"
for args in "--bogus $worked" "--student" "--processing-only $worked" "--grades g.csv $worked" ""; do
    # shellcheck disable=SC2086
    run $args
    [ "$rc" -eq 2 ] || fail "«$args»: exit code $rc"
    grep -qF "Подробнее: talviro-calc --help" "$work/err" || fail "«$args»: no hint on stderr"
done

# --- Texts of a student's file reach the terminal escaped --------------------------------------------
esc=$'\e'
bel=$'\a'
rlo=$'\u202e'
hostile="$work/hostile.csv"
{ cat "$worked"; printf 'Студент;"Иванов%s10 = баллов%s]0;взлом%s"\n' "$rlo" "$esc" "$bel"; } >"$hostile"
sed 's/^\( *3;;\)10;/\1'"$esc"'[2J'"$bel"';/' "$worked" >"$work/cell.csv"

name="the analysis text shows the student's controls escaped"
run --analysis --decimal-separator . "$hostile"
expect_rc 0; expect_terminal_safe out
expect_contains out 'Студент: Иванов\u202e10 = баллов\e]0;взлом\x07'

name="the ends of the bidirectional ranges, and their neighbours that are no controls"
# Escaped: U+200E, U+200F, U+202A, U+202E, U+2066, U+2069. Kept: U+200D, U+2010, U+2029, U+202F, U+2065,
# U+206A.
{ cat "$worked"; printf 'Студент;"a\u200eb\u200fc\u202ad\u202ee\u2066f\u2069|\u200d\u2010\u2029\u202f\u2065\u206a"\n'; } \
    >"$work/edges.csv"
run --analysis --decimal-separator . "$work/edges.csv"
expect_rc 0
expect_contains out 'Студент: a\u200eb\u200fc\u202ad\u202ee\u2066f\u2069|'$'\u200d\u2010\u2029\u202f\u2065\u206a'

name="an error in the default mode, on stdout and stderr"
run --decimal-separator . "$work/cell.csv"
expect_rc 1; expect_terminal_safe out; expect_terminal_safe err
expect_text err "строка 3, D1: «\\e[2J\\x07» — не число.
"

name="an error with --student"
run --student 2.3 --decimal-separator . "$work/cell.csv"
expect_rc 1; expect_terminal_safe out; expect_terminal_safe err
expect_contains out "  ошибка: строка 3, D1: «\\e[2J\\x07» — не число."

name="an error of the analysis"
run --analysis --decimal-separator . "$work/cell.csv"
expect_rc 1; expect_terminal_safe out; expect_terminal_safe err

name="a file name with controls in the results"
cp "$worked" "$work/${esc}]0;x${bel}.csv"
run --decimal-separator . "$work/${esc}]0;x${bel}.csv"
expect_rc 0; expect_terminal_safe out; expect_empty err
expect_contains out '\e]0;x\x07.csv'

name="a file name with controls in a message"
run --decimal-separator . "$work/${esc}]0;x${bel}${rlo}.csv"
expect_rc 2; expect_terminal_safe err
expect_contains err '\e]0;x\x07\u202e.csv: '

name="a usage error quoting an option with controls"
run "--x${esc}[2J" "$worked"
expect_rc 2; expect_terminal_safe err

name="JSON lines keep a student's characters as JSON has them"
run --check --json --decimal-separator . "$hostile"
expect_contains out "Иванов${rlo}10 = баллов\\u001b]0;взлом\\u0007"

name="the check's table escapes bidirectional controls"
run --check --decimal-separator . "$hostile"
expect_terminal_safe out
expect_contains out 'Иванов\u202e10 = баллов\e]0;взлом\x07'

name="JSON keeps its own escapes and the text as it is"
run --json --decimal-separator . "$hostile"
expect_rc 0
expect_contains out '"student":"Иванов'"$rlo"'10 = баллов\u001b]0;взлом\u0007"'

name="the sheets into a file are the document's records, unescaped"
sed 's/^\( *3;;\)10;/\1'"$esc"'[2J;/' "$worked" >"$work/esc-sheets.csv"
run --sheets --decimal-separator . "$work/esc-sheets.csv"
LC_ALL=C grep -q "$esc" "$work/out" || fail "the sheets lost the cell's text"

name="the gradebook drops bidirectional controls"
run --check --grades "$work/bidi-grades.csv" --decimal-separator . "$hostile"
grep -q '^"\?Иванов10 = баллов' "$work/bidi-grades.csv" || fail "the student's cell: $(sed -n 2p "$work/bidi-grades.csv")"
if grep -qP '[\x{200e}\x{200f}\x{202a}-\x{202e}\x{2066}-\x{2069}]' "$work/bidi-grades.csv"; then
    fail "a bidirectional control in the gradebook"
fi
{ cat "$worked"; printf 'Студент;"\xe2\x81\xa6=1+1"\n'; } >"$work/isolate.csv"
run --check --grades "$work/bidi-grades.csv" --decimal-separator . "$work/isolate.csv"
grep -q "^'=1+1;" "$work/bidi-grades.csv" || fail "a formula behind a bidirectional control is not made safe"

# --- A message quotes at most 80 characters of a text ------------------------------------------------
name="a megabyte cell is quoted by its first 80 characters"
big_cell() { # the document with a cell of $1 letters x in row 3
    python3 -c 'import sys
lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
fields = lines[3].split(";"); fields[2] = "x" * int(sys.argv[2]); lines[3] = ";".join(fields)
open(sys.argv[3], "w", encoding="utf-8").write("\n".join(lines))' "$worked" "$1" "$work/big-cell.csv"
}
big_cell 1000000
run --decimal-separator . "$work/big-cell.csv"
expect_rc 1
expect_text err "строка 3, D1: «$(head -c 80 /dev/zero | tr '\0' 'x')…» — не число.
"
run --check --decimal-separator . "$work/big-cell.csv"
[ "$(wc -c <"$work/out")" -lt 4000 ] || fail "the check's table echoes the cell: $(wc -c <"$work/out") bytes"
if grep -q 'x\{81\}' "$work/out"; then fail "the check's remarks quote more of the cell than 80 characters"; fi
name="a long Cyrillic cell is cut between letters"
cyr=$(printf 'ж%.0s' $(seq 1 100))
awk -v t="$cyr" -F';' -v OFS=';' 'NR == 4 { $3 = t } { print }' "$worked" >"$work/cyr-cell.csv"
run --decimal-separator . "$work/cyr-cell.csv"
expect_rc 1
expect_text err "строка 3, D1: «$(printf 'ж%.0s' $(seq 1 80))…» — не число.
"

# --- The Student coefficient -------------------------------------------------------------------------
name="a Student coefficient of 0 or less is refused"
for t in -2.26 0 -0; do
    run --student "$t" --decimal-separator . "$worked"
    expect_rc 1
    expect_text err "Коэффициент Стьюдента должен быть больше нуля, а введено «$t».
"
    if grep -q "±" "$work/out"; then fail "t = $t: a result is printed"; fi
done

# --- A gradebook that is one of the checked documents is refused ------------------------------------
mkdir -p "$work/tg/sub"
cp "$data/group/01-ivanova.csv" "$work/tg/00.csv"
cp "$data/group/02-petrov.csv" "$work/tg/sub/01.csv"
ln -s 00.csv "$work/tg/link.csv"
ln "$work/tg/sub/01.csv" "$work/hard.csv"
cp "$work/tg/00.csv" "$work/00.orig"
cp "$work/tg/sub/01.csv" "$work/01.orig"
clash_cases=(
    # name | the gradebook | what is checked | standard input from
    "the same path|$work/tg/00.csv|$work/tg/00.csv|"
    "a document of the folder checked|$work/tg/sub/01.csv|$work/tg|"
    "another spelling of the path|$work/tg/sub/../00.csv|$work/tg/00.csv|"
    "a link to the document|$work/tg/link.csv|$work/tg/00.csv|"
    "a hard link to the document|$work/hard.csv|$work/tg|"
    "the file standard input reads|$work/tg/00.csv|-|$work/tg/00.csv"
)
for entry in "${clash_cases[@]}"; do
    IFS='|' read -r name grades checked input <<<"$entry"
    "$calc" --check --grades "$grades" --decimal-separator . "$checked" <"${input:-/dev/null}" \
        >"$work/out" 2>"$work/err"
    rc=$?
    expect_rc 2; expect_empty out
    expect_contains err "talviro-calc: ведомость $grades — это проверяемый документ"
    cmp -s "$work/tg/00.csv" "$work/00.orig" || fail "00.csv was changed"
    cmp -s "$work/tg/sub/01.csv" "$work/01.orig" || fail "sub/01.csv was changed"
    [ -z "$(temporaries "$work/tg")$(temporaries "$work")" ] || fail "a temporary file was made"
done
name="a gradebook beside the documents is written"
run --check --grades "$work/tg/grades.txt" --decimal-separator . "$work/tg"
[ -s "$work/tg/grades.txt" ] || fail "no gradebook"

# --- The gradebook through a symbolic link -----------------------------------------------------------
name="a gradebook through a link writes the link's target"
mkdir -p "$work/books/real"
printf 'old\n' >"$work/books/real/g.csv"
ln -s real/g.csv "$work/books/g.csv"
ln -s real/new.csv "$work/books/dangling.csv"
run --check --grades "$work/books/g.csv" --decimal-separator . "$data/group/08-no-details.csv"
expect_rc 0
[ -L "$work/books/g.csv" ] || fail "the link was replaced by a file"
grep -q "08-no-details.csv" "$work/books/real/g.csv" || fail "the target was not written"
run --check --grades "$work/books/dangling.csv" --decimal-separator . "$data/group/08-no-details.csv"
expect_rc 0
[ -L "$work/books/dangling.csv" ] && [ -s "$work/books/real/new.csv" ] || fail "a dangling link's target not made"
[ -z "$(temporaries "$work/books/real")$(temporaries "$work/books")" ] || fail "a temporary file is left"
ln -s loop.csv "$work/books/loop.csv"
run --check --grades "$work/books/loop.csv" --decimal-separator . "$data/group/08-no-details.csv"
expect_rc 2; expect_contains err "символические ссылки образуют петлю"

# --- A run stopped while it writes the gradebook ------------------------------------------------------
# The run waits on standard input, a pipe this script holds open, with its temporary file made.
mkdir -p "$work/stop"
printf 'old\n' >"$work/stop/g.csv"
start_waiting_run() {
    rm -f "$work/stop/in"
    mkfifo "$work/stop/in"
    set -m # with job control a background run keeps SIGINT as it is
    "$calc" --check --grades "$work/stop/g.csv" --decimal-separator . - <"$work/stop/in" >/dev/null 2>&1 &
    pid=$!
    set +m
    exec 3>"$work/stop/in"
    for _ in $(seq 1 3000); do
        [ -n "$(temporaries "$work/stop")" ] && return
        sleep 0.01
    done
    fail "the run made no temporary file"
}
for signal in INT TERM HUP; do
    name="SIG$signal removes the temporary file"
    start_waiting_run
    kill -s "$signal" "$pid"
    wait "$pid" 2>/dev/null
    rc=$?
    exec 3>&-
    expect_rc $((128 + $(kill -l "$signal")))
    [ -z "$(temporaries "$work/stop")" ] || fail "left: $(temporaries "$work/stop")"
    [ "$(cat "$work/stop/g.csv")" = old ] || fail "the gradebook was changed"
done

name="SIGKILL leaves a temporary file the next run removes"
start_waiting_run
kill -s KILL "$pid"
wait "$pid" 2>/dev/null
exec 3>&-
left=$(temporaries "$work/stop")
[[ $left =~ /\.g\.csv\.talviro-$pid-[A-Za-z0-9]{6}$ ]] || fail "not a recognisable name: «$left»"
touch "$work/stop/.other.csv.talviro-$$-abcdef" # a live run's (this script's process)
touch "$work/stop/.notes.talviro-text"          # not a temporary file of ours
run --check --grades "$work/stop/g.csv" --decimal-separator . "$data/group/08-no-details.csv"
expect_rc 0
[ ! -e "$left" ] || fail "the stale temporary file is still there"
[ -e "$work/stop/.other.csv.talviro-$$-abcdef" ] || fail "a live run's temporary file was removed"
[ -e "$work/stop/.notes.talviro-text" ] || fail "another file was removed"
grep -q "08-no-details.csv" "$work/stop/g.csv" || fail "the gradebook was not written"

# --- Report PDFs without the reader module --------------------------------------------------------------
# A copy of the program with no module beside it nor in ../lib/<multiarch>/talviro: the reports are said
# to be unread, the other documents are checked as ever.
name="report PDFs, the reader module missing"
mkdir -p "$work/alone/bin"
cp "$calc" "$work/alone/bin/"
qpdf --empty --add-attachment "$worked" --key=talviro-document.csv -- "$work/alone/report.pdf"
cp "$work/alone/report.pdf" "$work/alone/second.pdf"
"$work/alone/bin/talviro-calc" --check --json --decimal-separator . "$work/alone/report.pdf" \
    "$work/alone/second.pdf" "$worked" >"$work/out" 2>"$work/err"
rc=$?
expect_rc 1
expect_empty err
unread='"error":{"message":"отчёт PDF не прочитан: модуль чтения отчётов не найден, он ищется здесь: '
unread+="$work/alone/bin/libtalviro-report-reader.so, $work/alone/lib/"
[ "$(grep -oF -- "$unread" "$work/out" | wc -l)" -eq 2 ] || fail "not both reports unread: $(head -c 600 "$work/out")"
[ "$(grep -o '"status":"ok"' "$work/out" | wc -l)" -eq 1 ] || fail "the document is not checked: $(head -c 600 "$work/out")"
name="report PDFs, a reader module that does not load"
: >"$work/alone/bin/libtalviro-report-reader.so"
"$work/alone/bin/talviro-calc" --check --json --decimal-separator . "$work/alone/report.pdf" >"$work/out" 2>"$work/err"
rc=$?
expect_rc 1
expect_contains out "отчёт PDF не прочитан: модуль чтения отчётов $work/alone/bin/libtalviro-report-reader.so не загружается ("
name="report PDFs, the reader module beside the program"
run --check --json --decimal-separator . "$work/alone/report.pdf"
expect_empty err
grep -q '"status":"ok"' "$work/out" || fail "the report is not read: $(head -c 600 "$work/out")"

finish "talviro-calc safety checks"
