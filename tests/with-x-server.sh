#!/usr/bin/env bash
# with-x-server.sh <width>x<height> <command> [arguments...]
# Runs the command on an X server of its own (Xvfb) with one screen of that size and no window
# manager, and stops the server when the command ends. The server picks a free display itself
# and writes its number into a pipe once it accepts clients.
set -euo pipefail
size="$1"
shift
folder="$(mktemp -d "${TMPDIR:-/tmp}/xserver.XXXXXX")"
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf -- "$folder"' EXIT
display=""
read -r display <"$folder/display" || true
if [ -z "$display" ]; then
  cat "$folder/log" >&2
  exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
# The widgets paint without GL: no GL driver is loaded.
export QT_XCB_GL_INTEGRATION=none
"$@"
