#!/usr/bin/env bash
# Installs what is missing, builds, and starts Konaklik. Arguments go to the
# program (for example: --home DIR). When nothing in the source tree and no
# package changed since the last build, it starts at once: a clerk's
# every-day start waits neither for the package check nor for the build.
# It builds only the two programs a clerk starts (Konaklik, and Kayitgecir,
# which Konaklik starts from beside itself), never the tests or benchmarks,
# and says in Turkish what it is doing.
set -euo pipefail
cd "$(dirname "$0")/.."
# A desktop program: without a graphical session Qt stops only after the
# build, in English. Said first, in Turkish, before anything is installed.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Konaklik bir masaüstü programıdır ve grafik oturum (ekran) ister; bu oturumda ekran yok." >&2
  echo "Ekransız bir sunucuda sanal bir ekranla başlatın:" >&2
  echo "  apt-get install -y --no-install-recommends xvfb xauth" >&2
  echo "  xvfb-run -a -s \"-screen 0 1366x768x24\" bash scripts/run.sh" >&2
  exit 1
fi
program=./build/app/Konaklik
stamp=build/.son-derleme
if [ ! -x "$program" ] || [ ! -f "$stamp" ] || [ /var/lib/dpkg/status -nt "$stamp" ] ||
   [ -n "$(find . -path ./build -prune -o -path ./.git -prune -o -newer "$stamp" -type f -print -quit)" ]; then
  if [ -x "$program" ] && [ ! -f "$stamp" ]; then
    echo "Konaklik'in derlemesinin güncel olduğu denetleniyor..."
  elif [ -x "$program" ]; then
    echo "Kaynak ya da paketler değişmiş: Konaklik yeniden derleniyor..."
  else
    echo "Konaklik ilk kez derleniyor: eksik paketler kurulur, sonra derlenir."
    echo "Yeni bir makinede bu işlem birkaç dakikadan yarım saate kadar sürebilir."
  fi
  bash scripts/build.sh Konaklik Kayitgecir
  echo "Derleme bitti."
fi
echo "Konaklik başlatılıyor..."
exec "$program" "$@"
