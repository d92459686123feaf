#!/usr/bin/env bash
# Runs the host program beside a loopback chat backend of its own: the backend listens on a free
# port of 127.0.0.1 with the development certificates (tools/make-dev-certs.sh), the host is
# pointed at it with --set chat/url=, and the backend is stopped, and waited for, once the host
# has ended or this script is interrupted. When the user names a chat address (--set chat/url=
# or chat=, or settings whose chat/url is not the built-in one) the host runs alone with it.
#
#   usage: with-loopback-backend.sh BACKEND HOST [HOST ARGUMENTS...]
#   BACKEND is the chat-backend program, HOST the host program (it must answer --print-setting).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: with-loopback-backend.sh BACKEND HOST [HOST ARGUMENTS...]" >&2; exit 2; }
backend_program="$1"
host="$2"
shift 2
readonly start_seconds=10 stop_seconds=5

# Succeeds when the host's arguments or settings name a chat address of the user's; also when
# the arguments are wrong, so that the host itself says what is wrong with them.
user_names_chat_address() {
  local previous="" argument own builtin empty
  for argument in "$@"; do
    if [ "$previous" = --set ]; then
      case "$argument" in chat/url=* | chat=*) return 0 ;; esac
    fi
    previous="$argument"
  done
  own="$("$host" "$@" --print-setting chat/url 2>/dev/null)" || return 0
  # An empty settings file leaves only the built-in settings.
  empty="$(mktemp)"
  echo '{}' >"$empty"
  builtin="$("$host" --settings "$empty" --print-setting chat/url 2>/dev/null)" || builtin=""
  rm -f "$empty"
  [ "$own" != "$builtin" ]
}

if user_names_chat_address "$@"; then
  exec "$host" "$@"
fi

announcement="$(mktemp)"
backend_pid=""
host_pid=""

# A child of this shell stays a zombie until waited for, so its state is read, not kill -0.
has_ended() {
  local state=""
  { read -r _ _ state _ </proc/"$1"/stat; } 2>/dev/null || return 0
  [ "$state" = Z ]
}

stop_backend() {
  if [ -n "$backend_pid" ]; then
    kill -TERM "$backend_pid" 2>/dev/null || true
    local polls=$((stop_seconds * 20))
    while ! has_ended "$backend_pid" && [ $polls -gt 0 ]; do
      sleep 0.05
      polls=$((polls - 1))
    done
    has_ended "$backend_pid" || kill -KILL "$backend_pid" 2>/dev/null || true
    wait "$backend_pid" 2>/dev/null || true
  fi
  rm -f "$announcement"
}
trap stop_backend EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Port 0: the system picks a free port, and the backend's first line says which.
"$backend_program" --port 0 >"$announcement" &
backend_pid=$!
url=""
polls=$((start_seconds * 20))
while [ -z "$url" ]; do
  line="$(head -n 1 "$announcement")"
  case "$line" in
    "chat backend on "*/chat)
      url="${line#chat backend on }"
      url="${url%/chat}"
      ;;
    *)
      if has_ended "$backend_pid" || [ $polls -eq 0 ]; then
        echo "the loopback chat backend did not start" >&2
        exit 1
      fi
      sleep 0.05
      polls=$((polls - 1))
      ;;
  esac
done
echo "chat backend on $url/chat" >&2

# The host runs in the background so that a signal to this script is handled at once rather
# than when the host ends; its standard input stays this script's, so it can run interactively.
"$host" "$@" --set "chat/url=$url" <&0 &
host_pid=$!
# The host quits in order on its first SIGINT or SIGTERM but dies on a second of the same kind.
# A Ctrl-C or a signal to the whole process group reaches it already, so it is passed the other
# kind: it then never gets two of one kind.
signalled=0
trap 'signalled=1; kill -TERM "$host_pid" 2>/dev/null || true' INT
trap 'signalled=1; kill -INT "$host_pid" 2>/dev/null || true' TERM
wait "$host_pid" && status=0 || status=$?
# A signal ends the wait early, with 128 + its number; bash keeps the host's own status for the
# next wait. That answers 127 (or -1) when the first wait had the host's status after all.
while [ "$signalled" = 1 ]; do
  signalled=0
  wait "$host_pid" && status=0 || {
    code=$?
    [ "$code" -lt 0 ] || [ "$code" = 127 ] || status=$code
  }
done
exit "$status"
