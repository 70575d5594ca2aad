#!/usr/bin/env bash
# Installs what is missing, configures and builds everything into build/.
# Lightly optimised (-O1) and without debug information: -O2 doubled the
# time of a clean build for no speed a user notices, and debug information
# multiplied its disk. For a debugger, configure a build folder of your own
# with -DCMAKE_BUILD_TYPE=RelWithDebInfo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >/dev/null
cmake --build build -j"$(nproc)"
