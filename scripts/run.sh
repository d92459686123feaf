#!/usr/bin/env bash
# Builds the project and starts the app's host program; arguments go to the host. Unless the
# settings or the arguments name a chat address, a loopback chat backend runs beside the app on a
# free port and stops with it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" >/dev/null
[ -x "$root/tools/make-dev-certs.sh" ] && bash "$root/tools/make-dev-certs.sh" >/dev/null
# The attribution stand-in starts with any key; a real build gives its own in this variable.
export RINGLET_ATTRIBUTION_KEY="${RINGLET_ATTRIBUTION_KEY:-development}"
exec bash "$root/tools/chat-backend/with-loopback-backend.sh" "$root/build/tools/chat-backend/chat-backend" \
  "$root/build/app/ringlet" "$@"
