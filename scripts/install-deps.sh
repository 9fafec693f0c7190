#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need; installs only what is missing.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config ccache make
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-pdf-dev libqt6svg6 libgl-dev
  qt6-translations-l10n
  libpugixml-dev libzip-dev libeigen3-dev
  clang libclang-rt-14-dev
  xvfb xauth fonts-dejavu-core locales
)

# The tests also read the report as an independent word processor does:
# LibreOffice converts it to PDF and pdftotext reads that back.
if [ "${1:-}" = "--with-test-tools" ]; then
  packages+=(libreoffice-writer-nogui poppler-utils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number input is tested under a Russian locale (comma as decimal separator).
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  $SUDO localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 || echo "ru_RU.UTF-8 locale could not be generated" >&2
fi
