#!/usr/bin/env bash
# Builds the project and starts the app's host program; arguments go to the host.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" >/dev/null
[ -x "$root/tools/make-dev-certs.sh" ] && bash "$root/tools/make-dev-certs.sh" >/dev/null
exec "$root/build/app/ringlet" "$@"
