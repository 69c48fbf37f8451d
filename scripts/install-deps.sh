#!/usr/bin/env bash
# Installs the Debian packages this program needs to build, run and test, and only those still missing.
# Used by start.sh and test.sh; runs apt-get as root, or through sudo otherwise.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libalglib-dev libjpeg-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libfftw3-dev libqcustomplot-dev
    libgtest-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    xvfb xdotool xclip x11-apps
    desktop-file-utils dpkg-dev clang-format lintian
    clang libclang-rt-dev
    python3-emcee
)
if [[ "${1:-}" == "--runtime-only" ]]; then
    packages=(cmake ninja-build g++ pkg-config qt6-base-dev libalglib-dev libjpeg-dev
        qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-liberation fonts-dejavu-core
        libfftw3-dev libqcustomplot-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]} == 0)); then
    echo "==> All needed Debian packages are installed."
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    echo "error: these Debian packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
echo "==> Installing missing Debian packages: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
