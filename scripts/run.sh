#!/usr/bin/env bash
# Installs what is missing, builds, and starts Konaklik. Arguments go to the
# program (for example: --home DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/app/Konaklik "$@"
