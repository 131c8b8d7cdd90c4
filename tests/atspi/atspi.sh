#!/usr/bin/env bash
# atspi.sh TEST_BINARY READER: runs the AT-SPI test on a private X server and a private
# session bus with the accessibility bus on it, as a desktop with a screen reader has them.
# Exits 77 (skipped) on a machine without the AT-SPI services.
set -euo pipefail
test_binary=$1 reader=$2
for tool in Xvfb dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "no X server:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VANDREL_ATSPI_READER="$reader"
export XDG_RUNTIME_DIR="$work"
# The reader starts the accessibility bus, as a screen reader's session does: Qt 5.15 joins
# it as it appears, but does not register on a bus that already runs as it starts.
dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListActivatableNames | grep -q "\"org.a11y.Bus\"" ||
        { echo "skipped: no AT-SPI bus launcher"; exit 77; }
    exec "$1"' atspi "$test_binary"
