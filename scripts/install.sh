#!/usr/bin/env bash
# Installs what is missing, builds the two programs a clerk starts, and puts
# them where every user of the computer can start them: the programs in
# PREFIX/lib/konaklik (Konaklik finds Kayitgecir beside itself), the command
# PREFIX/bin/konaklik, and a menu entry. PREFIX is /usr/local unless given.
# Run again after an update of the source tree. Each user keeps his own
# data root (~/.local/share/Konaklik); nothing of the build folder or of the
# folder of the source tree is needed to start the installed program.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-/usr/local}
SUDO=""
if [ "$(id -u)" -ne 0 ] && [ ! -w "$prefix" ]; then SUDO="sudo"; fi

echo "Konaklik derleniyor (yalnız Konaklik ve Kayitgecir)..."
bash scripts/build.sh Konaklik Kayitgecir

echo "Konaklik $prefix altına kuruluyor..."
lib=$prefix/lib/konaklik
$SUDO install -d -m 0755 "$lib" "$prefix/bin" "$prefix/share/applications" \
  "$prefix/share/icons/hicolor/scalable/apps"
# Through a new name and a rename: a copy that is running keeps its file.
for p in app/Konaklik eregister/Kayitgecir; do
  name=$(basename "$p")
  $SUDO install -m 0755 "build/$p" "$lib/.$name.yeni"
  $SUDO mv -f "$lib/.$name.yeni" "$lib/$name"
done
$SUDO ln -sfn "$lib/Konaklik" "$prefix/bin/konaklik"
$SUDO install -m 0644 app/icons/Konaklik.svg "$prefix/share/icons/hicolor/scalable/apps/konaklik.svg"
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
cat >"$tmp" <<EOF
[Desktop Entry]
Type=Application
Name=Konaklik
Comment=Pansiyon (yurt) yönetimi
Exec=$prefix/bin/konaklik
Icon=$prefix/share/icons/hicolor/scalable/apps/konaklik.svg
Terminal=false
Categories=Office;Education;
EOF
$SUDO install -m 0644 "$tmp" "$prefix/share/applications/konaklik.desktop"
echo "Kuruldu. Her kullanıcı programı şu komutla (ya da menüdeki Konaklik ile) başlatır:"
echo "  $prefix/bin/konaklik"
