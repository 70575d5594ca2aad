#!/usr/bin/env bash
# Installs the Debian 12 packages Konaklik needs to build and run; with
# --test also what the tests drive (an office program, a print queue).
# Idempotent: asks apt only for what is missing, and updates the lists once.
set -euo pipefail

PACKAGES=(
  # build
  g++ cmake ninja-build pkgconf ccache
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-multimedia-dev
  libsqlite3-dev libsodium-dev libzip-dev libxlsxwriter-dev libcurl4-openssl-dev
  # SHA-256 of whole files (the restore's placing journal)
  libssl-dev
  # the binary workbooks of the Excel import
  libfreexl-dev
  # the e-register tool's browser; its browser process comes in a package
  # of its own that is only recommended, so it is named here
  qt6-webengine-dev libqt6webenginecore6-bin
  # unit tests and benchmarks (built with everything else)
  libgtest-dev libgmock-dev libbenchmark-dev
  # runtime
  qt6-translations-l10n fonts-liberation2 fonts-dejavu-core xdg-utils
  # the authorities that HTTPS and mail over TLS check servers against (a
  # minimal system has none, and every secure connection then fails)
  ca-certificates
  # old backups made as ARJ archives are unpacked by it
  arj
  libqt6gui6 qt6-qpa-plugins
  # webcam: Qt Multimedia's GStreamer backend and its V4L2 source
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # scanners: SANE (its library package also ships the test backend)
  libsane-dev
)

TEST_PACKAGES=(
  # reading the PDFs the tests write or print
  poppler-utils
  # the exports opened by a real office program
  libreoffice-writer-nogui libreoffice-calc-nogui
  # a print queue that prints to PDF (scripts/print-queue.sh starts it)
  cups printer-driver-cups-pdf
  # test year files are thrown away: their disk syncs need not wait
  eatmydata
  # certificates of the loopback https servers
  openssl
  # a font whose digits differ in width (the grid's column-fit tests)
  fonts-urw-base35
)

if [ "${1:-}" = "--test" ]; then
  PACKAGES+=("${TEST_PACKAGES[@]}")
fi

# One query for the whole list: a query a package costs a read of dpkg's
# whole status file each, seconds on every start.
declare -A installed=()
while read -r name state; do
  [ "$state" = "installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Kurulacak paketler: ${missing[*]}"
  # Without a running init system (a container, a bare root) the print
  # service's package cannot start (or reload) its scheduler and says so in
  # red, in one or two lines; the tests start a scheduler of their own, so
  # nothing is lost.
  if [[ " ${missing[*]} " == *" cups "* ]] && [ ! -d /run/systemd/system ]; then
    echo "Not: bu makinede bir sistem başlatıcısı çalışmıyor; kurulum sırasında görülebilecek kırmızı \"cupsd failed!\" ve \"CUPS failed to reload its configuration!\" satırları zararsızdır (testler kendi yazıcı kuyruğunu başlatır)."
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
