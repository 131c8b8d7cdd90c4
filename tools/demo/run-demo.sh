#!/usr/bin/env bash
# Runs the launcher against the simulated service, in a home directory of the demo's
# own. With a display the member drives it; without one the demo drives it itself
# under Xvfb and saves a screenshot of each step.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=lib.sh
source "$root/tools/demo/lib.sh"
SIM_BIN="$build/tools/service-sim/vandrel-service-sim"
LAUNCHER_BIN="$build/src/vandrel-launcher"
CLIENT_BIN="$build/tools/demo-client/vandrel-demo-client"

work=$(mktemp -d)
trap 'cleanup_all; rm -rf "$work"' EXIT
export QT_QUICK_BACKEND=software

member=demo
password=demo

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    start_simulator "$work"
    echo "The simulated service runs. Log in as user \"$member\" with password \"$password\"."
    echo "Close the launcher window to end the demo."
    "$LAUNCHER_BIN" --moonlight-client "$CLIENT_BIN" || true
    exit 0
fi

out="$root/demo-out/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$out"
echo "No display: running the demo under Xvfb; screenshots go to $out"
echo "The demo member is user \"$member\" with password \"$password\"."
log="$out/launcher.log"
trap 'status=$?; cp "$work/sim.log" "$out/" 2>/dev/null; cleanup_all; rm -rf "$work";
      [ $status -eq 0 ] || echo "The demo failed; logs are in $out" >&2' EXIT

start_xvfb "$work"
start_simulator "$work"

step "start the launcher"
start_launcher "$log" --moonlight-client "$CLIENT_BIN"
wait_until 60 "the launcher window" has_main_window
window=$(main_window)
sleep 1
screenshot "$out/1-login-screen.png"

step "log in as $member"
type_into "$window" 480 260 "$member"
press_key Return
xdotool type --delay 30 "$password"
sleep 0.5
screenshot "$out/2-credentials-typed.png"
press_key Return
wait_until 60 "the channel screen" window_has_size "$window" 1280x720

step "wait for the channels and their box art"
has_lines() { [ "$(grep -cF -- "$2" "$1" || true)" -ge "$3" ]; }
wait_until 60 "six availability reports" has_lines "$log" "Control server of channel" 6
wait_until 60 "box art for six channels" has_lines "$log" "Returning image for channel" 6
sleep 1
screenshot "$out/3-channels.png"

step "start channel Vandrel_TV"
click "$window" $((69 + 76)) 597
wait_until 30 "the streaming client" log_has "$log" "Successfully started Moonlight client"
wait_until 30 "the control connection" log_has "$log" "Got string \"CONNECTED\" from Vandrel firewall"
sleep 3
screenshot "$out/4-streaming.png"

step "end the session"
simulator_command cut Vandrel_TV
wait_until 30 "the launcher to stop the client" \
    log_has "$log" "terminated due to broken control connection"
sleep 1
screenshot "$out/5-connection-ended.png"
echo "The demo ran every step; screenshots are in $out"
