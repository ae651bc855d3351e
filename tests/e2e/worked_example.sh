#!/usr/bin/env bash
# End-to-end: the real program on an X display, driven only by X key events (xdotool).
#  1. An empty sheet's "Рассчитать" shows the error box, and the program goes on.
#  2. The worked example typed into the grid, "Рассчитать", the processing window, t = 2.3, "Рассчитать":
#     the result group on screen must look exactly as the expected result texts drawn by e2e_expected.
# usage: worked_example.sh TALVIRO E2E_EXPECTED OUTDIR   (run under xvfb-run)
# E2E_LOCALE chooses the seat: C.UTF-8 (a decimal point, the default) or ru_RU.UTF-8 (a comma), with
# which the numbers are typed and the results are expected.
set -euo pipefail
talviro=$1 expected_tool=$2 out=$3
mkdir -p "$out"
locale=${E2E_LOCALE:-C.UTF-8}
export LC_ALL=$locale LANG=$locale # UTF-8 window names
case $locale in ru_*) sep=, ;; *) sep=. ;; esac
local_number() { printf '%s' "${1//./$sep}"; }
# A data folder of its own: no recovery copy of an earlier session is offered, none is left behind.
export XDG_DATA_HOME=$out/data
rm -rf "$XDG_DATA_HOME"
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null || true; }
trap cleanup EXIT
# shellcheck source=tests/e2e/x11_helpers.sh
. "$(dirname "$0")/x11_helpers.sh"
typed() { xdotool type --delay 15 -- "$1"; }
wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# The expected picture, drawn before the program starts so that nothing else is on the display.
"$expected_tool" "$out/expected.png" "$(local_number 0.34839)" "$(local_number 0.00572)" \
  "$(local_number 0.20087)" "$(local_number 0.00281)" >/dev/null
"$expected_tool" "$out/empty.png" "" "" "" "" >/dev/null

"$talviro" & pid=$!
form1=$(wait_window '^Тальвиро$') || fail "the measurement window did not appear"
sleep 0.5

# 1. The empty sheet: Tab from the grid to "Рассчитать", Enter presses it.
key Tab Return
wait_window '^talviro$' >/dev/null || fail "no error box for an empty sheet"
key Return
wait_gone '^talviro$' || fail "the error box did not close"
kill -0 "$pid" || fail "the program ended after the error box"
key shift+Tab # back to the grid, whose current cell is the one that failed: a of row 1
key Home      # row 1, column 0

# 2. The worked example, cell by cell.
d1=(12 11 10 9 12 10 11 9 10 12 10 9 11 10 12 9 11 10 12 10)
d2=(40 37 33 31 39 34 36 30 33.5 41 55 50 60 54 66 48 61 56 65 53)
constants=(0.5 0.4 0.2 0.15 3.14)
for r in $(seq 0 19); do
  key Right Right
  typed "${d1[$r]}"; key Return Right
  typed "$(local_number "${d2[$r]}")"; key Return
  if [ "$r" = 0 ] || [ "$r" = 10 ]; then
    for c in "${constants[@]}"; do key Right; typed "$(local_number "$c")"; key Return; done
  fi
  key Home Down
  kill -0 "$pid" 2>/dev/null || fail "the program ended while row $((r + 1)) was typed"
done
key Tab Return          # "Рассчитать"
key Tab Tab Tab Tab Return # "Обработка результатов"
form3=$(wait_window '^Обработка результатов$') || fail "the processing window did not appear"
xdotool search --onlyvisible --name '^Тальвиро$' >/dev/null 2>&1 && fail "the measurement window is still shown"
sleep 0.5
key Tab Tab Tab Tab Tab # the first tab stop is the first formula; the field is the sixth
typed "$(local_number 2.3)"
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return # "Рассчитать"
sleep 0.5
xdotool search --onlyvisible --name '^talviro$' >/dev/null 2>&1 && fail "an error box opened"

size=$(identify -format '%wx%h' "$out/expected.png")
differ() { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 || true; }
[ "$(differ "$out/expected.png" "$out/empty.png")" != 0 ] || fail "the expected and the empty results look alike"
# On a busy machine the repaint can lag behind the key: look again for a few seconds before failing.
for _ in $(seq 30); do
  import -window "$form3" "$out/form3.png"
  # The client area is the window below its menu bar, 501 pixels high; the group lies at 0, 296 in it.
  height=$(identify -format '%h' "$out/form3.png")
  convert "$out/form3.png" -crop "${size}+0+$((height - 501 + 296))" +repage "$out/actual.png"
  diff_pixels=$(differ "$out/expected.png" "$out/actual.png")
  [ "$diff_pixels" = 0 ] && break
  sleep 0.2
done
[ "$diff_pixels" = 0 ] || fail "the results on screen differ from the expected ones in $diff_pixels pixels (see $out)"

# Closing the processing window returns to the measurement window; closing that ends the program.
key Escape
xdotool windowclose "$form3" 2>/dev/null || xdotool windowunmap "$form3"
echo "PASS"
