#!/usr/bin/env bash
# Runs a launcher against the simulated service under Xvfb, logs in and measures one of:
#   storm:  Helix requests, CPU time and log growth in the 30 s after Helix's first 429
#           (simulator options e.g. --helix-rate 1 --helix-reset-offset -120);
#   memory: the launcher's RSS at the channel screen and after each of five refreshes
#           (simulator options e.g. --rotate-games --boxart-size 2000x2000).
# usage: dbus-run-session -- tools/with-keyring.sh bench/twitch-stress.sh BUILD-DIR storm|memory
#            OUT-DIR -- SIMULATOR-OPTIONS...
# LAUNCHER_OVERRIDE runs another launcher program (an older build) against the same simulator.
# The single-instance flag is machine-wide: run under `unshare --ipc` beside other launchers.
set -euo pipefail
build=$1; mode=$2; out=$3; shift 4
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tools/demo/lib.sh
source "$root/tools/demo/lib.sh"
SIM_BIN="$build/tools/service-sim/vandrel-service-sim"
LAUNCHER_BIN="${LAUNCHER_OVERRIDE:-$build/src/vandrel-launcher}"
CLIENT_BIN="$build/tools/demo-client/vandrel-demo-client"
work=$(mktemp -d)
trap 'cp "$work"/sim.log "$out"/ 2>/dev/null; cleanup_all; rm -rf "$work"' EXIT
export QT_QUICK_BACKEND=software
mkdir -p "$out"
log="$out/launcher.log"
start_xvfb "$work"
start_simulator "$work" "$@"
start_launcher "$log" --moonlight-client "$CLIENT_BIN"
wait_until 60 "the launcher window" has_main_window
window=$(main_window)
sleep 1
type_into "$window" 480 260 demo
press_key Return
xdotool type --delay 30 demo
press_key Return
wait_until 60 "the channel screen" window_has_size "$window" 1280x720
cpu() { awk '{print $14+$15}' "/proc/$LAUNCHER_PID/stat"; }
rss() { awk '/VmRSS/{print $2}' "/proc/$LAUNCHER_PID/stat"us; }
helix_requests() { simulator_command counts; sleep 0.5; grep "Counts:" "$work/sim.log" | tail -1 | sed 's/.*Helix: requests \([0-9]*\).*/\1/'; }
if [ "$mode" = storm ]; then
    wait_until 60 "a refusal" log_has "$log" "request budget"
    r0=$(helix_requests); c0=$(cpu); l0=$(stat -c %s "$log")
    sleep 30
    r1=$(helix_requests); c1=$(cpu); l1=$(stat -c %s "$log")
    echo "30 s after the first 429: Helix requests $((r1 - r0)), CPU $(awk "BEGIN { print ($c1 - $c0) / $(getconf CLK_TCK) }") s, log grew $((l1 - l0)) bytes" | tee "$out/result.txt"
else
    has_lines() { [ "$(grep -cF -- "$2" "$1" || true)" -ge "$3" ]; }
    wait_until 120 "box art for the channels" has_lines "$log" "Returning image for channel" 4
    sleep 5
    echo "channel screen: RSS $(rss) kB" | tee "$out/result.txt"
    for refresh in 1 2 3 4 5; do
        # The channel screen refreshes every 60 s.
        sleep 60
        echo "after refresh $refresh: RSS $(rss) kB, box-art requests $(grep -c 'Sending network request: .*boxart' "$log")" | tee -a "$out/result.txt"
    done
fi
