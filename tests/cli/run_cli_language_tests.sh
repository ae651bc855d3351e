#!/bin/bash
# The language of talviro-calc: chosen by --lang, else by LANGUAGE and the locale; its texts in English
# hold no Cyrillic but the documents' own data; counted texts agree with their number in both languages.
# Usage: run_cli_language_tests.sh TALVIRO_CALC DATA_DIR
set -u
calc=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/system-config"
unset LC_ALL LC_MESSAGES LANG LANGUAGE
failures=0
name=""
fail() {
    echo "FAIL [$name]: $*"
    failures=$((failures + 1))
}
cyrillic() { LC_ALL=C.UTF-8 grep -nP '[\x{0400}-\x{04FF}]' "$@"; }

# The language each environment gives, told by the first word of --help.
choices=(
    "ru|"
    "ru|LANG=C.UTF-8"
    "ru|LC_ALL=C"
    "ru|LANG=ru_RU.UTF-8"
    "en|LANGUAGE=en"
    "en|LANGUAGE=en_GB:ru LANG=ru_RU.UTF-8"
    "ru|LANGUAGE=de:en LANG=en_US.UTF-8"
    "en|LANGUAGE=C LANG=en_US.UTF-8"
    "en|LANGUAGE= LC_ALL=en_US.UTF-8"
    "en|LC_MESSAGES=en_US.UTF-8 LANG=ru_RU.UTF-8"
    "ru|LC_ALL=ru_RU.UTF-8 LC_MESSAGES=en_US.UTF-8"
    "en|LANG=en_US.UTF-8 --lang en"
    "en|LANG=ru_RU.UTF-8 --lang=en"
    "en|LANG=ru_RU.UTF-8 --la en"
    "ru|LANGUAGE=en --lang ru"
)
for entry in "${choices[@]}"; do
    expected=${entry%%|*}
    settings=${entry#*|}
    name="language of: ${settings:-nothing set}"
    variables=() arguments=()
    for word in $settings; do
        case $word in
        --*) arguments+=("$word") ;;
        en | ru) arguments+=("$word") ;;
        *) variables+=("$word") ;;
        esac
    done
    first=$(env "${variables[@]}" "$calc" "${arguments[@]}" --help | head -n 1 | cut -d ' ' -f 1)
    case $expected in
    en) [ "$first" = "Usage:" ] || fail "help starts with '$first'" ;;
    ru) [ "$first" = "Использование:" ] || fail "help starts with '$first'" ;;
    esac
done

name="LANGUAGE=en --help"
LANGUAGE=en "$calc" --help >"$work/out" 2>"$work/err" || fail "exit code $?"
! cyrillic "$work/out" "$work/err" || fail "Cyrillic in the English help"
grep -q -- '--lang ru|en' "$work/out" || fail "the help does not tell --lang"

name="a usage error in the language --lang names, even before it"
LANG=ru_RU.UTF-8 "$calc" --jobs 0 --lang en x >"$work/out" 2>"$work/err"
rc=$?
[ $rc -eq 2 ] || fail "exit code $rc"
printf '%s\n' "talviro-calc: --jobs needs a whole number from 1 to 1024, not \"0\"" "More: talviro-calc --help" |
    cmp -s - "$work/err" || fail "stderr: $(cat "$work/err")"

name="--lang with a language it does not know"
"$calc" --lang de x >"$work/out" 2>"$work/err"
rc=$?
[ $rc -eq 2 ] || fail "exit code $rc"
printf '%s\n' "talviro-calc: ключу --lang нужен язык ru или en, а не «de»" "Подробнее: talviro-calc --help" |
    cmp -s - "$work/err" || fail "stderr: $(cat "$work/err")"

# The Cyrillic words of the documents' own data: the values of their records after the headings (a
# student's name, a group), which the table may show cut ("Петро…").
data_words() {
    for document in "$@"; do tail -n +2 "$document" | cut -d ';' -f 2-; done |
        LC_ALL=C.UTF-8 grep -oP '[\x{0400}-\x{04FF}]+' | sort -u
}
# Fails on every Cyrillic word of the file that is not (the start of) a word of the documents' data.
expect_no_own_cyrillic() { # file, documents...
    local file=$1 text word
    shift
    text=$(cat "$file")
    data_words "$@" >"$work/data-words"
    for word in $(LC_ALL=C.UTF-8 grep -oP '[\x{0400}-\x{04FF}]+' <<<"$text" | sort -u); do
        grep -q "^$word" "$work/data-words" || fail "a Cyrillic word of the program's own: $word"
    done
}

documents=$(find "$data/group" -name '*.csv' | sort)
for form in "LANGUAGE=en" "--lang=en"; do
    name="the recheck in English ($form)"
    variables=() arguments=()
    case $form in --*) arguments=("$form") ;; *) variables=("$form") ;; esac
    (cd "$data" && env "${variables[@]}" LANG=ru_RU.UTF-8 "$calc" "${arguments[@]}" --check --decimal-separator . \
        --grades "$work/grades.csv" group) >"$work/out" 2>"$work/err"
    rc=$?
    [ $rc -eq 1 ] || fail "exit code $rc"
    [ ! -s "$work/err" ] || fail "stderr: $(cat "$work/err")"
    # shellcheck disable=SC2086
    expect_no_own_cyrillic "$work/out" $documents
    grep -qF "Documents: 12, students: 11. Correct: 9, of them without warnings: 2." "$work/out" || fail "no summary"
    grep -qF "matching readings, group 1 (dry series): 2 documents — group/02-petrov.csv, group/03-sidorov.csv" \
        "$work/out" || fail "no matching readings"
    # The feedback, the eleventh column, in English; the headings and the status codes stay as they are.
    cut -d ';' -f 11 "$work/grades.csv" | tail -n +2 >"$work/feedback"
    # shellcheck disable=SC2086
    expect_no_own_cyrillic "$work/feedback" $documents
    grep -qxF "The calculation is correct." "$work/feedback" || fail "feedback: $(head -3 "$work/feedback")"
done

name="the recheck's JSON in English: the flags' texts"
(cd "$data" && "$calc" --lang en --check --json --decimal-separator . group) >"$work/out" 2>"$work/err"
grep -o '"text":"[^"]*"' "$work/out" >"$work/texts"
[ -s "$work/texts" ] || fail "no flag texts"
! cyrillic "$work/texts" || fail "Cyrillic in the flags' texts"
grep -qF '"series":"сухая","text":"matching readings (dry series): group 1"' "$work/out" || fail "the series code changed"

# A count agrees with its number in both languages: copies of one document with different students
# make one group of matching readings a series.
for n in 2 5 11 21 22; do
    folder=$work/copies-$n
    mkdir -p "$folder"
    for k in $(seq "$n"); do
        sed "s/^Студент;.*/Студент;Студент $k/" "$data/group/02-petrov.csv" >"$folder/$k.csv"
    done
    case $n in
    2 | 22) ru="$n работы" en="$n documents" ;;
    21) ru="$n работа" en="$n documents" ;;
    *) ru="$n работ" en="$n documents" ;;
    esac
    name="the count of $n documents, in Russian"
    "$calc" --check --no-profile --decimal-separator . "$folder" >"$work/out" 2>/dev/null
    grep -qF "совпадающие показания, группа 1 (сухая серия): $ru — " "$work/out" ||
        fail "$(grep 'группа 1' "$work/out")"
    name="the count of $n documents, in English"
    "$calc" --lang en --check --no-profile --decimal-separator . "$folder" >"$work/out" 2>/dev/null
    grep -qF "matching readings, group 1 (dry series): $en — " "$work/out" || fail "$(grep 'group 1' "$work/out")"
done

# The core's texts: the analysis's worked lines (indented by four) and its JSON's sentences in English,
# their codes the same in both languages; in Russian the lines are the source's.
name="the analysis's lines in English"
run_analysis() {
    "$calc" "$@" "$data/worked.csv" --decimal-separator . --instrument-error D1=0.5 --instrument-error D2=0.5 \
        --exclude 3 --exclude 5
}
run_analysis --lang en --analysis >"$work/out" 2>"$work/err" || fail "exit code $?"
grep '^    ' "$work/out" >"$work/lines"
[ "$(wc -l <"$work/lines")" -ge 40 ] || fail "only $(wc -l <"$work/lines") lines"
! cyrillic "$work/lines" "$work/err" || fail "Cyrillic in the English lines"
grep -qxF '    n = 8 (experiments 3 and 5 excluded)' "$work/lines" || fail "no count line"
run_analysis --lang ru --analysis >"$work/out" 2>"$work/err" || fail "exit code $?"
grep -qxF '    n = 8 (исключены опыты 3 и 5)' "$work/out" || fail "no Russian count line"

name="the analysis's JSON in English"
run_analysis --lang en --json >"$work/en.json" 2>"$work/err" || fail "exit code $?"
run_analysis --lang ru --json >"$work/ru.json" 2>"$work/err" || fail "exit code $?"
grep -qF '"sentence":"At P = 0.95 the state of the belt changes the friction coefficient' "$work/en.json" ||
    fail "no English sentence"
codes() { grep -oE '"(note_codes|sentence_codes|name_code)":(\[[^]]*\]|"[^"]*")' "$1"; }
[ -n "$(codes "$work/en.json")" ] && [ "$(codes "$work/en.json")" = "$(codes "$work/ru.json")" ] ||
    fail "the codes differ: $(codes "$work/en.json") / $(codes "$work/ru.json")"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all language tests passed"
