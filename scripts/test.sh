#!/usr/bin/env bash
# Builds the whole project and runs every test through CTest.
# usage: scripts/test.sh [--sanitize]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
[ "${1:-}" = "--sanitize" ] && build="$root/build-sanitize"
bash "$root/scripts/build.sh" "$@"
[ -x "$root/tools/make-dev-certs.sh" ] && bash "$root/tools/make-dev-certs.sh" >/dev/null
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
cd "$build"
ctest -j "$(nproc)" --output-on-failure --timeout 300
