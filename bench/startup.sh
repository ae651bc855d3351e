#!/usr/bin/env bash
# Whole-process start-up of talviro beside two bare Qt Widgets programs: bare (one window, a 21 x 11
# table) and bare+menu (the same table in a main window with a menu bar of two menus, as talviro's
# windows have). Under one Xvfb the three are started in turn, RUNS rounds; startup_probe measures the
# time until the program's first window is mapped and its peak resident memory, then closes the window.
# Prints the medians and the ratios talviro / bare and talviro / bare+menu beside their targets.
#
#   bench/startup.sh BUILD_DIR        (RUNS=21 by default; TALVIRO=path measures another binary)
#   RUNS=5 bench/startup.sh BUILD_DIR (a quick look; the targets are read off the median of >= 21 rounds)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-21}
probe=$build/bench/startup_probe
bare=$build/bench/bare_window
bare_menu=$build/bench/bare_menu_window
talviro=${TALVIRO:-$build/app/talviro}

echo "start-up: talviro against a bare Qt Widgets window with and without a menu bar, $runs rounds"
for tool in "$probe" "$bare" "$bare_menu"; do
  if [ ! -x "$tool" ]; then
    echo "start-up: $tool is missing (build the bench targets first); skipped"
    exit 0
  fi
done
if [ ! -x "$talviro" ]; then
  echo "start-up: $talviro is missing (the program is not built yet); skipped"
  exit 0
fi
if ! command -v xvfb-run >/dev/null; then
  echo "start-up: xvfb-run is missing (scripts/install-deps installs it); skipped"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One X server for every run, so server start-up and font caches weigh on all programs alike.
cat >"$work/runs.sh" <<'INNER'
set -euo pipefail
probe=$1 bare=$2 bare_menu=$3 talviro=$4 runs=$5 out=$6
# One unmeasured start of each warms the disk and font caches.
"$probe" "$bare" >/dev/null
"$probe" "$bare_menu" >/dev/null
"$probe" "$talviro" >/dev/null
for ((i = 0; i < runs; i++)); do
  "$probe" "$bare" >>"$out/bare"
  "$probe" "$bare_menu" >>"$out/bare_menu"
  "$probe" "$talviro" >>"$out/talviro"
done
INNER
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  bash "$work/runs.sh" "$probe" "$bare" "$bare_menu" "$talviro" "$runs" "$work"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for name in bare bare_menu talviro; do
  declare "${name}_ms=$(cut -d' ' -f1 "$work/$name" | median)"
  declare "${name}_kib=$(cut -d' ' -f2 "$work/$name" | median)"
done

for name in bare bare_menu talviro; do
  if awk '$3 != 0 { bad = 1 } END { exit !bad }' "$work/$name"; then
    echo "start-up: warning: $name did not always end cleanly when its window was closed"
  fi
done
printf '%-10s %12s %14s\n' program "mapped (ms)" "peak RSS (KiB)"
printf '%-10s %12s %14s\n' bare "$bare_ms" "$bare_kib"
printf '%-10s %12s %14s\n' bare+menu "$bare_menu_ms" "$bare_menu_kib"
printf '%-10s %12s %14s\n' talviro "$talviro_ms" "$talviro_kib"
awk -v tm="$talviro_ms" -v bm="$bare_ms" -v mm="$bare_menu_ms" \
    -v tr="$talviro_kib" -v br="$bare_kib" -v mr="$bare_menu_kib" 'BEGIN {
  printf "ratio talviro/bare:      time %.3f (target <= 1.10), peak RSS %.3f (target <= 1.15)\n", tm / bm, tr / br
  printf "ratio talviro/bare+menu: time %.3f (target <= 1.05), peak RSS %.3f\n", tm / mm, tr / mr
}'
