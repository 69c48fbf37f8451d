#!/usr/bin/env bash
# Builds the program (Release) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh" --runtime-only
echo "==> Building the program in build/release"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGALAXY_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build/release" --target galaxy_rotation

binary="$root/build/release/src/ui/galaxy_rotation"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: start it on a virtual screen with  xvfb-run -s '-screen 0 1280x800x24' $binary"
    exit 1
fi
echo "==> Starting $binary"
exec "$binary"
