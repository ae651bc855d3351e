#!/usr/bin/env bash
# The lab report: `talviro --report` on the worked example against a baseline build's (BASE=path to its
# talviro, beside its talviro-features module; skipped when not given), and the teacher's recheck of
# 1,000 report PDFs, `talviro-calc --check --json` with one job a processor.
#
#   BASE=/path/to/main-build/app/talviro bench/report.sh BUILD_DIR   (RUNS=5 by default; medians)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-5}
talviro=$build/app/talviro calc=$build/cli/talviro-calc
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -x "$talviro" ] || [ ! -x "$calc" ]; then
  echo "report: $talviro or $calc is missing (build first); skipped"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }
seconds() { # command...
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e' -o "$work/time" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$work/time" # after "Command exited with non-zero status N", when it is there
  done | median
}

worked=$here/../tests/cli/data/worked.csv
echo "report: talviro --report, $runs runs each, medians"
printf '  this build: %s s\n' "$(seconds "$talviro" --report "$work/a.pdf" "$worked")"
if [ -n "${BASE:-}" ]; then
  printf '  baseline:   %s s (target: this build <= 1.5 x)\n' "$(seconds "$BASE" --report "$work/b.pdf" "$worked")"
fi

python3 "$here/make_check_batch.py" 1000 "$work/documents"
mkdir "$work/reports"
find "$work/documents" -name '*.csv' -print0 |
  xargs -0 -P "$(nproc)" -I{} sh -c '"$1" --report "$2/reports/$(basename "$3" .csv).pdf" "$3"' _ "$talviro" "$work" {} ||
  true # a document that does not compute has no report; the count below says how many there are
made=$(find "$work/reports" -name '*.pdf' | wc -l)
printf '  talviro-calc --check --json over %s report PDFs, --jobs %s: %s s (target <= 2 s)\n' "$made" "$(nproc)" \
  "$(seconds "$calc" --check --json --jobs "$(nproc)" "$work/reports")"
