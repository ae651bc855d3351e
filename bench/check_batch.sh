#!/usr/bin/env bash
# The teacher's recheck of a large batch: talviro-calc --check --json over 10,000 realistic documents
# with one job a processor and with one job, and the peak resident memory at 1,000 and at 10,000
# documents (it should not grow with the documents: the difference is the per-document fingerprints).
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
mkdir "$work/1000"
for f in "$work"/10000/work-00*.csv; do cp "$f" "$work/1000/"; done # work-00000 … work-00999
cores=$(nproc)

# Prints "median-seconds median-KiB" of RUNS runs of the recheck.
measure() { # folder jobs
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %M' -o "$work/time" "$calc" --check --json --jobs "$2" "$1" >/dev/null || true
    cat "$work/time"
  done >"$work/runs"
  local middle=$(((runs + 1) / 2))
  echo "$(cut -d' ' -f1 "$work/runs" | sort -n | sed -n "${middle}p") $(cut -d' ' -f2 "$work/runs" | sort -n | sed -n "${middle}p")"
}

echo "check batch: talviro-calc --check --json, $runs runs each, medians ($cores processors)"
read -r t10 m10 < <(measure "$work/10000" "$cores")
read -r t10one m10one < <(measure "$work/10000" 1)
read -r t1 m1 < <(measure "$work/1000" "$cores")
read -r t1one m1one < <(measure "$work/1000" 1)
printf '  10,000 documents, --jobs %s: %s s (target <= 0.5 s), peak RSS %s KiB\n' "$cores" "$t10" "$m10"
printf '  10,000 documents, --jobs 1:  %s s (target <= 2 s), peak RSS %s KiB\n' "$t10one" "$m10one"
printf '   1,000 documents, --jobs %s: %s s, peak RSS %s KiB\n' "$cores" "$t1" "$m1"
printf '   1,000 documents, --jobs 1:  %s s, peak RSS %s KiB\n' "$t1one" "$m1one"
printf '  peak RSS 10,000 - 1,000: %s KiB with --jobs %s, %s KiB with --jobs 1 (target < 2048 KiB)\n' \
  "$((m10 - m1))" "$cores" "$((m10one - m1one))"
