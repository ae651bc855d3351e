#!/usr/bin/env bash
# End-to-end: the recovery copy. The real program on an X display, driven by X key events:
#  1. a typed cell, then the program is killed: the next start offers the work back, "Да" restores it
#     (the new session's own copy holds it), and "Выход", answered "Нет" to "Сохранить изменения?",
#     leaves no copy behind;
#  2. killed again with unsaved work: "Нет" removes the copy.
# usage: recovery.sh TALVIRO OUTDIR   (run under xvfb-run)
set -euo pipefail
talviro=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export XDG_DATA_HOME=$out/data
copies=$XDG_DATA_HOME/talviro
pid=
cleanup() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true; }
trap cleanup EXIT
# shellcheck source=tests/e2e/x11_helpers.sh
. "$(dirname "$0")/x11_helpers.sh"
copy_holding() { # text -> succeeds once a recovery copy holds it
  for _ in $(seq 50); do
    grep -q -s -- "$1" "$copies"/*.recovery && return 0
    sleep 0.1
  done
  return 1
}
no_copies() { ! ls "$copies"/*.recovery >/dev/null 2>&1; }
start() {
  "$talviro" & pid=$!
  wait_window '^Тальвиро$' >/dev/null || fail "the measurement window did not appear"
  sleep 0.3
}
killed() { kill -9 "$pid"; wait "$pid" 2>/dev/null || true; pid=; }

# 1. Row 1, column 2 (D1) gets 4711; the copy follows a moment later; the program dies.
start
key Right Right; xdotool type --delay 15 4711; key Return
copy_holding 4711 || fail "no recovery copy holds the typed text"
killed

start
question=$(wait_window '^talviro$') || fail "the restart did not offer the copy back"
key Return # "Да" is the default button
kill -0 "$pid" || fail "the program ended after the question"
copy_holding 4711 || fail "the restored sheet does not hold the typed text"
key Tab Tab Tab Tab Return # from the grid to "Выход"
# The restored work is saved nowhere: the program asks before giving it up; "Нет" ends it normally.
wait_window '^talviro$' >/dev/null || fail "no question before unsaved work is given up"
key Tab Return # to "Нет"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "closing the measurement window did not end the program"
wait "$pid" 2>/dev/null || true; pid=
no_copies || fail "a normal end left a recovery copy"

# 2. Unsaved work again, killed; at the restart "Нет" removes the copy.
start
key Right Right; xdotool type --delay 15 815; key Return
copy_holding 815 || fail "no recovery copy holds the second text"
killed
start
wait_window '^talviro$' >/dev/null || fail "the second restart did not offer the copy back"
key Tab Return # to "Нет"
sleep 0.5
no_copies || fail "declining kept the recovery copy"
killed
echo "PASS"
