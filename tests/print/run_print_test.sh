#!/usr/bin/env bash
# Starts a private CUPS server under the build tree (its own configuration, spool, log and socket),
# adds a queue that keeps each job as a PDF file and makes it the default, runs the print driver
# against it through CUPS_SERVER, and stops the server again.
# usage: run_print_test.sh PRINT_DRIVER BACKEND WORK_FOLDER
set -euo pipefail
driver=$1
backend=$2
work=$3

if [ "$(id -u)" -ne 0 ]; then
  echo "print test: needs root (cupsd must run its backend as the lp user); skipped"
  exit 77
fi
for tool in cupsd lpadmin lpstat pdfinfo pdftoppm; do
  if ! command -v "$tool" >/dev/null && [ ! -x "/usr/sbin/$tool" ]; then
    echo "print test: $tool is missing (scripts/install-deps installs it); skipped"
    exit 77
  fi
done
PATH=$PATH:/usr/sbin

rm -rf "$work"
mkdir -p "$work"/{etc/ppd,spool/tmp,cache,state,log,run,out,serverbin/backend}
chmod 0755 "$work" "$work"/serverbin "$work"/serverbin/backend
chmod 0777 "$work/out" # the backend runs as lp
# Everything of the system's CUPS but the backends: filters, drivers and helpers stay shared.
for folder in filter cgi-bin daemon driver notifier monitor; do
  [ -e "/usr/lib/cups/$folder" ] && ln -s "/usr/lib/cups/$folder" "$work/serverbin/$folder"
done
install -m 0755 "$backend" "$work/serverbin/backend/talvirofile"

cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
ServerBin $work/serverbin
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
Printcap $work/etc/printcap
User lp
Group lp
SystemGroup root
CONF
# A local socket path must fit in 108 bytes; a deep build tree gets its socket in a private /tmp folder.
socket=$work/run/cups.sock
if [ ${#socket} -gt 100 ]; then
  socket_folder=$(mktemp -d /tmp/talviro-cups.XXXXXX)
  socket=$socket_folder/cups.sock
fi
cat >"$work/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF

export CUPS_SERVER=$socket
cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
cupsd_pid=$!
stop_server() {
  kill "$cupsd_pid" 2>/dev/null || true
  wait "$cupsd_pid" 2>/dev/null || true
  [ -n "${socket_folder:-}" ] && rm -rf "$socket_folder"
  return 0
}
trap stop_server EXIT

for _ in $(seq 1 100); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.1
done
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  echo "print test: the private CUPS server did not start:"
  cat "$work/log/error_log" 2>/dev/null || true
  exit 1
fi

queue=talviro-pdf
device="talvirofile:$work/out"
# A raw queue: the PDF that Qt makes reaches the backend unchanged.
if ! lpadmin -p "$queue" -E -v "$device" -m raw 2>"$work/log/lpadmin" || ! lpadmin -d "$queue"; then
  echo "print test: the queue could not be set up:"
  cat "$work/log/lpadmin"
  exit 1
fi

status=0
TALVIRO_PRINT_QUEUE=$queue TALVIRO_PRINT_DEVICE=$device TALVIRO_PRINT_OUT=$work/out "$driver" || status=$?
if [ $status -ne 0 ]; then
  echo "--- CUPS error log ---"
  tail -n 40 "$work/log/error_log" || true
fi
exit $status
