#!/usr/bin/env bash
# Configures and builds the project into a build folder.
# usage: scripts/build.sh [--sanitize] [extra cmake arguments]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
args=()
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build="$root/build-sanitize"
  args+=(-DRINGLET_SANITIZE=ON -DRINGLET_BENCH=OFF)
fi
[ "${CI:-}" = "true" ] && args+=(-DRINGLET_WERROR=ON)
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${args[@]}" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
