#!/usr/bin/env bash
# End-to-end: where the two working windows' frames stand under a real window manager (openbox).
#   designed: the screen holds both frames, which stand with their top-left corners at 238,297 and
#             246,461, title bar and border included;
#   inside:   the screen is too low for them, and both frames lie inside it; a frame longer than the
#             screen along an axis (at QT_SCALE_FACTOR=2) starts at the screen's edge there.
# usage: placement.sh TALVIRO OUTDIR designed|inside   (run under xvfb-run; openbox on the PATH)
set -euo pipefail
talviro=$1 out=$2 expect=$3
mkdir -p "$out"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export XDG_DATA_HOME=$out/data XDG_CONFIG_HOME=$out/config
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
pid= wm=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
}
trap cleanup EXIT
# shellcheck source=tests/e2e/x11_helpers.sh
. "$(dirname "$0")/x11_helpers.sh"
# The frame of a window as "X Y WIDTH HEIGHT": the client's absolute position and size, grown by the
# frame extents the window manager announces.
frame_of() {
  local id=$1 extents x y w h
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [ -n "$extents" ] || return 1
  IFS=, read -r left right top bottom <<<"$extents"
  x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
read -r screen_w screen_h < <(xwininfo -root | sed -n 's/.*Width: *\([0-9]*\).*/\1/p; s/.*Height: *\([0-9]*\).*/\1/p' | paste -sd' ')

# Along one axis: inside the screen, or at its near edge when the frame is longer than the screen.
along() { # start length screen_length
  if [ "$2" -gt "$3" ]; then [ "$1" = 0 ]; else [ "$1" -ge 0 ] && [ $(($1 + $2)) -le "$3" ]; fi
}

# Waits until the window's frame stands as expected; prints it either way.
check_frame() { # id designed_x designed_y
  local id=$1 dx=$2 dy=$3 frame=
  for _ in $(seq 50); do
    frame=$(frame_of "$id" || true)
    if [ -n "$frame" ]; then
      read -r x y w h <<<"$frame"
      case $expect in
        designed) [ "$x" = "$dx" ] && [ "$y" = "$dy" ] && { echo "frame $frame"; return 0; } ;;
        inside) along "$x" "$w" "$screen_w" && along "$y" "$h" "$screen_h" && { echo "frame $frame"; return 0; } ;;
      esac
    fi
    sleep 0.1
  done
  fail "the frame stands at ${frame:-unknown} on a ${screen_w}x${screen_h} screen (expected: $expect, designed $dx,$dy)"
}

openbox >"$out/openbox.log" 2>&1 & wm=$!
for _ in $(seq 50); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break; sleep 0.1; done

"$talviro" & pid=$!
form1=$(wait_window '^Тальвиро$') || fail "the measurement window did not appear"
check_frame "$form1" 238 297
import -window root "$out/measurement.png"
key Tab Tab Tab Tab Tab Return # from the grid to "Обработка результатов"
form3=$(wait_window '^Обработка результатов$') || fail "the processing window did not appear"
check_frame "$form3" 246 461
import -window root "$out/processing.png"
echo "PASS"
