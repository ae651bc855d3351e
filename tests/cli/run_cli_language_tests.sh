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

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all language tests passed"
