#!/usr/bin/env bash
# Installs what is missing, builds, and starts Konaklik. Arguments go to the
# program (for example: --home DIR). When nothing in the source tree and no
# package changed since the last build, it starts at once: a clerk's
# every-day start waits neither for the package check nor for the build.
set -euo pipefail
cd "$(dirname "$0")/.."
program=./build/app/Konaklik
stamp=build/.son-derleme
if [ ! -x "$program" ] || [ ! -f "$stamp" ] || [ /var/lib/dpkg/status -nt "$stamp" ] ||
   [ -n "$(find . -path ./build -prune -o -path ./.git -prune -o -newer "$stamp" -type f -print -quit)" ]; then
  bash scripts/build.sh
  touch "$stamp"
fi
exec "$program" "$@"
