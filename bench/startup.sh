#!/usr/bin/env bash
# Whole-process start-up of talviro beside a bare Qt Widgets program (one window, a 21 x 11 table):
# under one Xvfb, each is started RUNS times, alternating; startup_probe measures the time until the
# program's first window is mapped and its peak resident memory, then closes the window.
# Prints the medians and the ratios talviro / bare.
#
#   bench/startup.sh BUILD_DIR        (RUNS=15 by default; TALVIRO=path measures another binary)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-15}
probe=$build/bench/startup_probe
bare=$build/bench/bare_window
talviro=${TALVIRO:-$build/app/talviro}

echo "start-up: talviro against a bare Qt Widgets window, $runs runs each"
for tool in "$probe" "$bare"; do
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

# One X server for every run, so server start-up and font caches weigh on both programs alike.
cat >"$work/runs.sh" <<'INNER'
set -euo pipefail
probe=$1 bare=$2 talviro=$3 runs=$4 out=$5
# One unmeasured start of each warms the disk and font caches.
"$probe" "$bare" >/dev/null
"$probe" "$talviro" >/dev/null
for ((i = 0; i < runs; i++)); do
  "$probe" "$bare" >>"$out/bare"
  "$probe" "$talviro" >>"$out/talviro"
done
INNER
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  bash "$work/runs.sh" "$probe" "$bare" "$talviro" "$runs" "$work"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for name in bare talviro; do
  declare "${name}_ms=$(cut -d' ' -f1 "$work/$name" | median)"
  declare "${name}_kib=$(cut -d' ' -f2 "$work/$name" | median)"
done

for name in bare talviro; do
  if awk '$3 != 0 { bad = 1 } END { exit !bad }' "$work/$name"; then
    echo "start-up: warning: $name did not always end cleanly when its window was closed"
  fi
done
printf '%-10s %12s %14s\n' program "mapped (ms)" "peak RSS (KiB)"
printf '%-10s %12s %14s\n' bare "$bare_ms" "$bare_kib"
printf '%-10s %12s %14s\n' talviro "$talviro_ms" "$talviro_kib"
awk -v tm="$talviro_ms" -v bm="$bare_ms" -v tr="$talviro_kib" -v br="$bare_kib" 'BEGIN {
  printf "ratio talviro/bare: time %.3f, peak RSS %.3f (target <= 1.25, aim 1.10)\n", tm / bm, tr / br
}'
