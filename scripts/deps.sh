#!/usr/bin/env bash
# Installs the Debian 12 packages Konaklik needs to build, run and test.
# Idempotent: asks apt only for what is missing, and updates the lists once.
set -euo pipefail

PACKAGES=(
  # build
  g++ cmake ninja-build pkgconf ccache
  qt6-base-dev qt6-base-dev-tools libqt6svg6
  libsqlite3-dev libsodium-dev libzip-dev libxlsxwriter-dev libcurl4-openssl-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
  # runtime
  qt6-translations-l10n fonts-liberation2 fonts-dejavu-core xdg-utils
  libqt6gui6 qt6-qpa-plugins
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Kurulacak paketler: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
