#!/usr/bin/env bash
# The teacher's recheck of a large batch, whole-process timings (talviro-calc --check, the table and
# --json) against a plain Python script doing similar work (check_batch_reference.py), and the peak
# resident memory at 1,000 and 10,000 documents:
#  - 10,000 distinct documents with one job and with one a processor; the speed-up from 1 to all, and what
#    the machine gives when nothing is shared (a process a processor, each on a part of the batch);
#  - the same documents through the Python script, one core;
#  - 10,000 documents in 50 clusters of 200 sharing readings: the size of the table and the time;
#  - the check sheet of 300 documents (talviro --check-sheet, headless);
#  - 100,000 distinct documents against 10,000 (the time should grow linearly); LARGE=0 skips it.
# Each document is read with its own separator, as a teacher runs it.
#
#   bench/check_batch.sh BUILD_DIR   (RUNS=5 by default; the medians are printed)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-5}
calc=$build/cli/talviro-calc
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -x "$calc" ]; then
  echo "check batch: $calc is missing (build first); skipped"
  exit 0
fi
for tool in python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "check batch: $tool is missing (scripts/install-deps installs it); skipped"; exit 0; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/make_check_batch.py" 10000 "$work/10000"
python3 "$here/make_check_batch.py" 10000 "$work/clustered" 50
mkdir "$work/1000"
for f in "$work"/10000/work-00*.csv; do cp "$f" "$work/1000/"; done # work-00000 … work-00999
cores=$(nproc)
export XDG_CONFIG_HOME="$work/no-config" XDG_CONFIG_DIRS="$work/no-config"

# Prints "median-seconds median-KiB" of RUNS runs of a command, its output to $work/output.
measure() { # command...
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/output" || true
    tail -n 1 "$work/time"
  done >"$work/runs"
  local middle=$(((runs + 1) / 2))
  echo "$(cut -d' ' -f1 "$work/runs" | sort -n | sed -n "${middle}p") $(cut -d' ' -f2 "$work/runs" | sort -n | sed -n "${middle}p")"
}
check() { measure "$calc" --check --jobs "$2" "${@:3}" "$1"; } # each document read with its own separator
# The median of RUNS ratios of two commands' times, each pair run one right after the other: on a shared
# machine the load changes between runs, and a pair sees about the same.
paired() { # "command a" "command b"
  for _ in $(seq "$runs"); do
    local a0=$EPOCHREALTIME
    sh -c "$1" >/dev/null 2>&1 || true
    local a1=$EPOCHREALTIME
    sh -c "$2" >/dev/null 2>&1 || true
    local b1=$EPOCHREALTIME
    python3 -c "import sys; a0, a1, b1 = map(float, sys.argv[1:]); print((a1 - a0) / (b1 - a1))" "${a0/,/.}" "${a1/,/.}" "${b1/,/.}"
  done | sort -n | sed -n "$(((runs + 1) / 2))p" | xargs printf '%.1f'
}
ratio() { python3 -c "import sys; a, b = map(float, sys.argv[1:]); print('%.1f' % (a / b) if b else 'inf')" "$1" "$2"; }

echo "check batch: talviro-calc --check, whole process, $runs runs each, medians ($cores processors)"
read -r t1 m1 < <(check "$work/10000" 1)
read -r tn mn < <(check "$work/10000" "$cores")
read -r j1 _ < <(check "$work/10000" 1 --json)
read -r jn _ < <(check "$work/10000" "$cores" --json)
read -r py _ < <(measure python3 "$here/check_batch_reference.py" "$work/10000")
read -r s1 r1 < <(check "$work/1000" 1)
read -r sn rn < <(check "$work/1000" "$cores")
read -r js1 jr1 < <(check "$work/1000" 1 --json)
read -r _ jr10 < <(check "$work/10000" 1 --json)
read -r tc _ < <(check "$work/clustered" "$cores")
clustered_bytes=$(wc -c <"$work/output")
printf '  10,000 documents, table, --jobs 1:   %s s (target <= 0.4 s), peak RSS %s KiB\n' "$t1" "$m1"
printf '  10,000 documents, table, --jobs %s:  %s s (target <= 0.1 s), peak RSS %s KiB\n' "$cores" "$tn" "$mn"
printf '  speed-up from 1 to %s jobs: %s x (target >= 8 x); paired, run by run: %s x\n' "$cores" "$(ratio "$t1" "$tn")" \
  "$(paired "$calc --check --jobs 1 $work/10000" "$calc --check --jobs $cores $work/10000")"
# What this machine gives for the speed-up when nothing at all is shared: the batch split into a folder a
# processor (hard links), one process of one job on each, all at once, against one process on the whole.
python3 -c 'import os, sys
source, target, parts = sys.argv[1], sys.argv[2], int(sys.argv[3])
for k, name in enumerate(sorted(os.listdir(source))):
    folder = os.path.join(target, str(k % parts))
    os.makedirs(folder, exist_ok=True)
    os.link(os.path.join(source, name), os.path.join(folder, name))' "$work/10000" "$work/slices" "$cores"
printf '  the machine alone: %s processes side by side, one job each on a part of the 10,000: %s x one process of one job (paired)\n' \
  "$cores" "$(paired "$calc --check --jobs 1 $work/10000" "for d in $work/slices/*; do $calc --check --jobs 1 \$d >/dev/null & done; wait")"
printf '  10,000 documents, --json, --jobs 1:  %s s; --jobs %s: %s s\n' "$j1" "$cores" "$jn"
printf '  the Python script, one core:         %s s: talviro-calc is %s x as fast (target >= 2.5 x); paired: %s x\n' "$py" \
  "$(ratio "$py" "$t1")" "$(paired "python3 $here/check_batch_reference.py $work/10000" "$calc --check --jobs 1 $work/10000")"
printf '   1,000 documents, table, --jobs 1:   %s s, peak RSS %s KiB; --json %s s, peak RSS %s KiB\n' "$s1" "$r1" "$js1" "$jr1"
printf '  peak RSS 10,000 - 1,000, --jobs 1: table %s KiB, --json %s KiB (target < 2048 KiB)\n' \
  "$((m1 - r1))" "$((jr10 - jr1))"
printf '  10,000 documents in 50 clusters of 200, --jobs %s: %s s (target <= 1 s), table %s bytes (target <= 5 MB)\n' \
  "$cores" "$tc" "$clustered_bytes"

talviro=$build/app/talviro
if [ -x "$talviro" ]; then
  mkdir "$work/300"
  for f in "$work"/10000/work-00[012]*.csv; do cp "$f" "$work/300/"; done # work-00000 … work-00299
  read -r ts ms < <(XDG_RUNTIME_DIR=$work/runtime measure env -u DISPLAY "$talviro" --check-sheet "$work/sheet.pdf" "$work/300")
  printf '  the check sheet of 300 documents (talviro --check-sheet): %s s (target <= 2 s), peak RSS %s KiB\n' "$ts" "$ms"
fi

if [ "${LARGE:-1}" != 0 ]; then
  python3 "$here/make_check_batch.py" 100000 "$work/100000"
  runs=1
  read -r t100 m100 < <(check "$work/100000" "$cores")
  read -r t10 _ < <(check "$work/10000" "$cores")
  printf '  100,000 documents, --jobs %s: %s s, %s x the time of 10,000 (linear: about 10 x), peak RSS %s KiB\n' \
    "$cores" "$t100" "$(ratio "$t100" "$t10")" "$m100"
fi
