#!/bin/bash
# The catalogues of talviro-calc against the texts of the sources: every text the build's template
# (xgettext over cli/ and sheets/) holds is in the English catalogue and translated, nothing fuzzy; the
# Russian catalogue gives all three forms of every plural text.
# Usage: check_catalogues.sh POT_FILE PO_FOLDER
set -u
pot=$1
po=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for language in en ru; do
    # The catalogue merged with today's texts, as talviro_update_po would leave it.
    msgmerge --quiet --no-fuzzy-matching --output-file="$work/$language.po" "$po/$language.po" "$pot" ||
        fail "$language.po does not merge with the template"
    # Texts the catalogue has and the sources no longer do are left to the next update: not a fault.
    missing=$(msgcmp "$po/$language.po" "$pot" 2>&1 | grep -c 'this message is used but not defined')
    [ "$missing" -eq 0 ] || fail "$language.po lacks $missing texts of the sources (run the target talviro_update_po)"
done

statistics=$(LC_ALL=C msgfmt --statistics --output-file=/dev/null "$work/en.po" 2>&1)
echo "en.po: $statistics"
case $statistics in
*untranslated* | *fuzzy*) fail "the English catalogue is not complete: $statistics" ;;
esac

# Every plural text of ru.po with its three forms.
plurals=$(grep -c '^msgid_plural' "$work/ru.po")
complete=$(awk '/^msgid_plural/ { p = 1; n = 0; next }
                p && /^msgstr\[[0-2]\] "./ { n++ }
                p && /^$/ { if (n == 3) c++; p = 0 }
                END { if (p && n == 3) c++; print c + 0 }' "$work/ru.po")
echo "ru.po: $plurals plural texts, $complete with their three forms"
[ "$plurals" -eq "$complete" ] || fail "ru.po: $((plurals - complete)) plural texts lack a Russian form"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "catalogues complete"
