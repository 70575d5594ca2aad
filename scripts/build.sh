#!/usr/bin/env bash
# Installs what is missing, configures and builds everything into build/.
# Lightly optimised (-O1) and without debug information: -O2 doubled the
# time of a clean build for no speed a user notices, and debug information
# multiplied its disk. For a debugger, configure a build folder of your own
# with -DCMAKE_BUILD_TYPE=RelWithDebInfo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Configured once; the build itself configures again when a CMakeLists.txt
# changes. Only packages installed since (the system's package list newer
# than the cache) or a build folder set up otherwise call for it here.
cache=build/CMakeCache.txt
if [ ! -f build/build.ninja ] || [ ! -f "$cache" ] ||
   ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$cache" ||
   ! grep -qx 'CMAKE_CXX_FLAGS_RELEASE:STRING=-O1 -DNDEBUG' "$cache" ||
   [ /var/lib/dpkg/status -nt "$cache" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >/dev/null
  touch "$cache"
fi
cmake --build build -j"$(nproc)"
