#!/usr/bin/env bash
# Installs what is missing (with the test tools), builds, and runs every test.
# A print queue of its own (scripts/print-queue.sh) is started for the
# printing tests and stopped at the end; where it cannot start (not root),
# those tests skip, unless KONAKLIK_PRINT_QUEUE_REQUIRED=1 (CI) makes that an
# error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
bash scripts/build.sh

scripts=$PWD/scripts
queue=$(mktemp -d /tmp/konaklik-yazici.XXXXXX)
trap 'bash "$scripts/print-queue.sh" stop "$queue"; rm -rf "$queue"' EXIT
if bash "$scripts/print-queue.sh" start "$queue"; then
  export KONAKLIK_CUPS_SERVER="$queue/cups.sock"
elif [ "${KONAKLIK_PRINT_QUEUE_REQUIRED:-0}" = 1 ]; then
  echo "Yazıcı kuyruğu başlatılamadı." >&2
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
cd build
# Every test makes and throws away year files; the syncs that keep a real
# school's data safe only make the tests wait here, so they are skipped.
nosync=()
if command -v eatmydata >/dev/null; then nosync=(eatmydata); fi
"${nosync[@]}" ctest --output-on-failure -j"$(nproc)"
