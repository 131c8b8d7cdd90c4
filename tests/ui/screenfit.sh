#!/usr/bin/env bash
# screenfit.sh TEST_BINARY WIDTHxHEIGHT SCALE [PHYSICAL_DPI]: runs the screen-fit test on a
# private X server of that size, set to that desktop scale the way desktops tell it to
# programs: the resource Xft.dpi at 96 dots per inch times the scale. SCALE "unset" sets no
# Xft.dpi, as a plain X session does; the expected scale is then 1 whatever the screen's
# physical resolution (PHYSICAL_DPI, Xvfb's -dpi).
set -euo pipefail
binary=$1 size=$2 scale=$3 physical_dpi=${4:-96}
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Kept as it is when its last client leaves, resources included.
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$physical_dpi" -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "no X server:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
if [ "$scale" = unset ]; then
    scale=1
else
    dpi=$(awk -v scale="$scale" 'BEGIN { print 96 * scale }')
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
fi
QT_QPA_PLATFORM=xcb VANDREL_DESKTOP_SCALE="$scale" VANDREL_SCREEN="$size" \
    "$binary"
