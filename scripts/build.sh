#!/usr/bin/env bash
# Installs what is missing, configures and builds into build/: the targets
# named as arguments (run.sh names the two programs a clerk starts), else
# everything (the tests and benchmarks too).
# Lightly optimised (-O1) and without debug information: -O2 doubled the
# time of a clean build for no speed a user notices, and debug information
# multiplied its disk. For a debugger, configure a build folder of your own
# with -DCMAKE_BUILD_TYPE=RelWithDebInfo.
# A compiler warning fails the build for every caller alike (the tests, CI,
# run.sh, install.sh): one set of flags, so that one build folder serves them
# all and none of them rebuilds what another built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Configured once; the build itself configures again when a CMakeLists.txt
# changes. Only packages installed since the last configuring (the system's
# package list newer than the stamp) or a build folder set up otherwise call
# for it here. The stamp is a file of its own: CMakeCache.txt is an input of
# the build, and touching it would make ninja configure everything again.
cache=build/CMakeCache.txt
stamp=build/.paketler-denetlendi
if [ ! -f build/build.ninja ] || [ ! -f "$cache" ] || [ ! -f "$stamp" ] ||
   ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$cache" ||
   ! grep -qx 'CMAKE_CXX_FLAGS_RELEASE:STRING=-O1 -DNDEBUG' "$cache" ||
   ! grep -qx "KONAKLIK_WERROR:BOOL=ON" "$cache" ||
   [ /var/lib/dpkg/status -nt "$stamp" ]; then
  echo "Derleme ayarlanıyor (cmake)..."
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
    -DKONAKLIK_WERROR:BOOL=ON >/dev/null
  touch "$stamp"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
# run.sh starts the built program at once while no source file is newer
# than this stamp. Any build that made both programs (everything, as
# test.sh and CI build, or the two by name) sets it; the mark is taken
# before the build, so a file edited while it ran still counts as changed.
mark=$(mktemp build/.derleme-basi.XXXXXX)
trap 'rm -f "$mark"' EXIT
cmake --build build -j"$(nproc)" "${targets[@]}"
both=1
if [ $# -gt 0 ]; then
  case " $* " in *" Konaklik "*) ;; *) both=0 ;; esac
  case " $* " in *" Kayitgecir "*) ;; *) both=0 ;; esac
fi
if [ "$both" = 1 ]; then mv -f "$mark" build/.son-derleme; fi
