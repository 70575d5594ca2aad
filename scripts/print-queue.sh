#!/usr/bin/env bash
# A print queue for the tests: a CUPS scheduler of its own (configuration,
# spool and socket in DIR; the computer's own print service, if any, is left
# alone) with one queue "PDF" that prints through CUPS-PDF, set as default.
# CUPS-PDF writes the printed files where /etc/cups/cups-pdf.conf says (Out;
# ~/PDF of the printing user by default). No init system is needed.
#
#   bash scripts/print-queue.sh start DIR   # then CUPS_SERVER=DIR/cups.sock
#   bash scripts/print-queue.sh stop DIR
set -euo pipefail

action=${1:?start or stop}
dir=${2:?folder for the scheduler}
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

stop() {
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$dir/cupsd.pid"
  fi
}

case "$action" in
stop)
  stop
  exit 0
  ;;
start) ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac

if [ "$(id -u)" -ne 0 ]; then
  echo "print-queue: CUPS-PDF prints only for a scheduler running as root" >&2
  exit 1
fi
for tool in cupsd lpadmin; do
  command -v "$tool" >/dev/null || { echo "print-queue: $tool missing (bash scripts/deps.sh --test)" >&2; exit 1; }
done
[ -f "$ppd" ] || { echo "print-queue: $ppd missing (printer-driver-cups-pdf)" >&2; exit 1; }

stop
mkdir -p "$dir/conf/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"
# The scheduler runs its filters as the "lp" user: they need the spool, and
# the way to it (a folder from mktemp -d is closed to others).
chmod 0755 "$dir"
chgrp lp "$dir/spool" "$dir/spool/tmp" "$dir/cache" "$dir/state"
chmod 0710 "$dir/spool"
chmod 1770 "$dir/spool/tmp"
chmod 0770 "$dir/cache"
chmod 0755 "$dir/state"

cat >"$dir/conf/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
PreserveJobFiles No
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
EOF

rm -f "$dir/cups.sock"
cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"
for _ in $(seq 100); do
  [ -S "$dir/cups.sock" ] && break
  kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$dir/cups.sock" ]; then
  echo "print-queue: the scheduler did not start; see $dir/log" >&2
  stop
  exit 1
fi

export CUPS_SERVER="$dir/cups.sock"
# CUPS-PDF takes PostScript. Converted by Cairo, the text of the printed file
# stays readable by pdftotext (ASCII letters; Ghostscript's conversion loses
# every letter), so the tests can read a line back.
lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo 2>/dev/null
lpadmin -d PDF
echo "print-queue: PDF ready on $CUPS_SERVER"
