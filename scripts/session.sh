#!/usr/bin/env bash
# The long form of the seeded session: builds the project, then runs the whole app under many
# seeds for days of app time, printing progress, the seeds that failed and the run's figures.
# Each seed keeps its host scripts and transcripts under the output folder (replay a failure by
# running its run-N.script files in order on a fresh data folder).
# usage: scripts/session.sh [--sanitize] [--seeds FIRST-LAST] [--app-hours H] [--jobs N]
#                           [--out DIR] [--hang SECONDS]
# defaults: seeds 1-8, 24 app hours each, one job, output in $TMPDIR/ringlet-session
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
build_args=()
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build="$root/build-sanitize"
  build_args+=(--sanitize)
fi
bash "$root/scripts/build.sh" "${build_args[@]}" >/dev/null
[ -x "$root/tools/make-dev-certs.sh" ] && bash "$root/tools/make-dev-certs.sh" >/dev/null
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
exec "$build/tools/session/ringlet-session" --host "$build/app/ringlet" "$@"
