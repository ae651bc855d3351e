# The helpers both talviro-calc scripts share; sourced after they set calc and data.
# Each run leaves its exit code in rc, its output in $work/out and $work/err; a failed expectation is
# counted and named after the scenario in $name, and finish reports and exits.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No profile of this seat reaches the runs: talviro-calc looks for one where the window does.
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/system-config"
failures=0
name=""

run() {
    "$calc" "$@" >"$work/out" 2>"$work/err"
    rc=$?
}
run_in() { # folder, arguments: the same, run from that folder
    (cd "$1" && shift && exec "$calc" "$@") >"$work/out" 2>"$work/err"
    rc=$?
}
fail() {
    echo "FAIL [$name]: $*"
    failures=$((failures + 1))
}
expect_rc() { [ "$rc" -eq "$1" ] || fail "exit code $rc, expected $1"; }
expect_file() { # stream (out|err), expected file
    cmp -s "$work/$1" "$2" || { fail "$1 differs from $(basename "$2")"; diff "$2" "$work/$1" | head -20; }
}
expect_text() { # stream, exact expected text
    printf '%s' "$2" >"$work/expected"
    expect_file "$1" "$work/expected"
}
expect_empty() { [ ! -s "$work/$1" ] || fail "$1 not empty: $(head -c 300 "$work/$1")"; }
expect_contains() { grep -qF -- "$2" "$work/$1" || fail "$1 lacks '$2': $(head -c 300 "$work/$1")"; }

finish() { # what was checked, for the last line
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all $1 passed"
}
