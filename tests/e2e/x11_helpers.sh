# What the end-to-end tests under a real X server share: a failure message, keys through xdotool and
# waiting for a window. Sourced, not run.
fail() { echo "FAIL: $*" >&2; exit 1; }
key() { xdotool key --delay 15 "$@"; }
wait_window() { # name regex -> window id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
