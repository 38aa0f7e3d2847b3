#!/usr/bin/env bash
# with-x-server.sh [--panel <rows>] <width>x<height> <command> [arguments...]
# Runs the command on an X server of its own (Xvfb) with one screen of that size, and stops the
# server when the command ends. The server picks a free display itself and writes its number
# into a pipe once it accepts clients. With --panel a window manager (openbox) runs too and
# keeps that many rows at the bottom of the screen free, as a panel does; it writes into the
# pipe once it manages windows.
set -euo pipefail
panel=""
if [ "$1" = --panel ]; then
  panel="$2"
  shift 2
fi
size="$1"
shift
folder="$(mktemp -d "${TMPDIR:-/tmp}/xserver.XXXXXX")"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf -- "$folder"
}
trap cleanup EXIT
mkfifo "$folder/ready"
# A server that ends may still hold its socket after it gave up its display number, which then
# fails the next server to take that number: a few more tries.
display=""
for attempt in 1 2 3 4 5; do
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/ready" 2>"$folder/log" &
  pids+=($!)
  read -r display <"$folder/ready" || true
  [ -n "$display" ] && break
done
if [ -z "$display" ]; then
  cat "$folder/log" >&2
  exit 1
fi
export DISPLAY=":$display"
if [ -n "$panel" ]; then
  cat >"$folder/rc.xml" <<XML
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$panel</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
  XDG_CONFIG_HOME="$folder" XDG_CACHE_HOME="$folder" XDG_DATA_HOME="$folder" \
    openbox --config-file "$folder/rc.xml" --startup "sh -c 'echo managing >\"\$0\"' '$folder/ready'" \
    2>>"$folder/log" &
  pids+=($!)
  started=""
  read -r started <"$folder/ready" || true
  if [ -z "$started" ]; then
    cat "$folder/log" >&2
    exit 1
  fi
fi
# What the servers read is read: the folder goes now, so a run stopped from outside leaves none.
rm -rf -- "$folder"
export QT_QPA_PLATFORM=xcb
# No session bus: Qt's X11 platform reaches for none of the user's, and starts none.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The widgets paint without GL: no GL driver is loaded.
export QT_XCB_GL_INTEGRATION=none
"$@"
