#!/usr/bin/env bash
# Builds the program (Release) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh" --runtime-only
echo "==> Building the program in build/app"
cmake -S "$root" -B "$root/build/app" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGALAXY_TESTS=OFF \
    -DGALAXY_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build/app" --target galaxy_rotation

binary="$root/build/app/src/ui/galaxy_rotation"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: run it on a virtual screen (package xvfb) with  xvfb-run -s '-screen 0 1280x1024x24' $binary"
    exit 1
fi
echo "==> Starting $binary"
exec "$binary"
