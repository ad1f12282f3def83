#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Kalvio needs.
# Idempotent: when everything is present it only checks and returns. --list prints the packages.
set -euo pipefail

PACKAGES=(
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5serialport5-dev libqt5svg5-dev
  qtdeclarative5-dev qml-module-qtquick2 qml-module-qtquick-window2
  qml-module-qtquick-layouts qml-module-qtquick-controls2
  libqwt-qt5-dev libtinyxml2-dev libboost-dev
  pkg-config cmake g++ ninja-build ccache
  xvfb xauth x11-utils socat iproute2 util-linux poppler-utils
  fontconfig fonts-dejavu-core libgl1-mesa-dri breeze-icon-theme
  # Help -> Operating instructions: the desktop's opener and a small PDF viewer that it finds.
  xdg-utils mupdf
  # Qt's own texts (its file and print dialogs, key names) in the program's languages.
  qttranslations5-l10n
)

# Fuzzing (./kalvio.sh fuzz) also needs clang and its libFuzzer runtime; the normal build does not.
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

# --list: the packages, one a line, and nothing installed.
if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${PACKAGES[@]}"
  exit 0
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
