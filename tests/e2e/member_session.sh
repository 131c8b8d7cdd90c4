#!/usr/bin/env bash
# A new member's first session, as a person would have it: log in through the login
# screen, see the channels, start one, lose its control connection, quit, and start
# again to be logged in automatically. Needs a session bus with an unlocked keyring
# (tools/with-keyring.sh) for the saved password.
set -euo pipefail
# shellcheck source=../../tools/demo/lib.sh
source "$DEMO_LIB"

work=$(mktemp -d)
shots="$work/screenshots"
mkdir -p "$shots" "$work/home"
export HOME="$work/home"
export QT_QUICK_BACKEND=software
unset QT_QPA_PLATFORM

member=newcomer
password="pw-$RANDOM$RANDOM"
args_file="$work/client-args"
pid_file="$work/client-pid"
signal_file="$work/client-signals"
export FAKE_CLIENT_ARGS_FILE="$args_file" FAKE_CLIENT_PID_FILE="$pid_file"
export FAKE_CLIENT_SIGNAL_FILE="$signal_file"

on_failure() {
    echo "--- launcher log"; cat "$work"/launcher*.log 2>/dev/null || true
    echo "--- simulator log"; tail -n 60 "$work/sim.log" 2>/dev/null || true
}
trap 'status=$?; [ $status -eq 0 ] || on_failure; cleanup_all; rm -rf "$work"' EXIT

button_x() { echo $((69 + 195 * $1 + 76)); }
cloud_colour() { pixel "$1" $((69 + 195 * $2 + 30)) 600; }
client_running() { [ -s "$pid_file" ] && kill -0 "$(cat "$pid_file")" 2>/dev/null; }
client_gone() { [ -s "$pid_file" ] && ! kill -0 "$(cat "$pid_file")" 2>/dev/null; }
log_count() { grep -cF -- "$2" "$1" || true; }
has_lines() { [ "$(log_count "$1" "$2")" -ge "$3" ]; }
launcher_ended() { ! kill -0 "$LAUNCHER_PID" 2>/dev/null; }

step "X server and simulated service"
start_xvfb "$work"
start_simulator "$work" --member "$member:$password" --keepalive-interval 1

step "first start: the login screen, the client given as a command with arguments"
start_launcher "$work/launcher1.log" --moonlight-client "\"$FAKE_CLIENT_BIN\" --flag a"
wait_until 60 "the main window" has_main_window
window=$(main_window)
[ "$(window_size "$window")" = 800x600 ] || fail "login window is $(window_size "$window")"
screenshot "$shots/1-login.png"

step "log in with the keyboard"
type_into "$window" 480 260 "$member"
press_key Return
xdotool type --delay 30 "$password"
press_key Return
wait_until 60 "the channel screen (1280x720)" window_has_size "$window" 1280x720

step "four channels online, two offline"
# The checks start at the login, before the channel screen exists.
wait_until 60 "six availability reports" has_lines "$work/launcher1.log" "Control server of channel" 6
wait_until 60 "box art for six channels" has_lines "$work/launcher1.log" "Returning image for channel" 6
sleep 1
screenshot "$shots/2-channels.png"
for channel in 0 1 2 3; do
    is_bluish "$(cloud_colour "$shots/2-channels.png" $channel)" || fail "channel $channel is not online"
done
for channel in 4 5; do
    is_reddish "$(cloud_colour "$shots/2-channels.png" $channel)" || fail "channel $channel is not offline"
done

step "start channel 3"
click "$window" "$(button_x 3)" 597
wait_until 30 "the streaming client" client_running
[ "$(cat "$args_file")" = "$(printf '%s\n' --flag a stream 127.0.0.1 Vandrel_ps3)" ] ||
    fail "client arguments: $(tr '\n' ' ' <"$args_file")"
wait_until 30 "CONNECT at the control server" \
    log_has "$work/sim.log" "CONNECT username=$member channel=Vandrel_ps3"
wait_until 30 "a keep-alive answer" log_has "$work/sim.log" "KEEPALIVE"
screenshot "$shots/3-session.png"

step "the control connection breaks"
simulator_command cut Vandrel_ps3
wait_until 60 "the client to be stopped" client_gone
wait_until 30 "the control-connection popup" \
    log_has "$work/launcher1.log" "terminated due to broken control connection"
sleep 1
screenshot "$shots/4-connection-lost.png"
[ "$(pixel "$shots/4-connection-lost.png" 640 360)" = "68,68,68" ] || fail "no popup over the channels"
! log_has "$work/launcher1.log" "finished with status" || fail "client end reported as its own exit"

step "close the popup and the window"
press_key Escape
"$PROBE_BIN" close "$window"
wait_until 30 "the launcher to end" launcher_ended
wait "$LAUNCHER_PID" || fail "the launcher ended with status $?"

step "saved login: user name in the file, password in the keyring"
settings="$HOME/.vandrel/vandrel-launcher-config.json"
grep -q "\"savedUsername\": \"$member\"" "$settings" || fail "user name not saved: $(cat "$settings")"
! grep -q savedPassword "$settings" || fail "the password is in the settings file"
[ "$(secret-tool lookup server vandrel-launcher user "$member")" = "$password" ] ||
    fail "the password is not in the credential store"
! grep -rqF -- "$password" "$HOME" "$work"/launcher*.log "$work/sim.log" || fail "the password was written in the clear"

step "second start: logged in automatically"
start_launcher "$work/launcher2.log" --moonlight-client "$FAKE_CLIENT_BIN"
wait_until 60 "the main window" has_main_window
window=$(main_window)
wait_until 60 "the automatic login (1280x720)" window_has_size "$window" 1280x720
log_has "$work/launcher2.log" "Trying to login as \"$member\"" || fail "no automatic login"
screenshot "$shots/5-automatic-login.png"

step "a termination request during a game ends the run as Quit does"
# The automatic login may check every channel before the channel screen is made.
wait_until 60 "six availability reports" has_lines "$work/launcher2.log" "Control server of channel" 6
rm -f "$pid_file" "$signal_file"
click "$window" "$(button_x 3)" 597
wait_until 30 "the streaming client" client_running
kill -TERM "$LAUNCHER_PID"
wait_until 30 "the launcher to end" launcher_ended
wait "$LAUNCHER_PID" || fail "the launcher ended with status $? after SIGTERM"
wait_until 30 "the client to be stopped" client_gone
log_has "$work/launcher2.log" 'Quit requested by "SIGTERM"' || fail "the request was not logged"
[ "$(cat "$signal_file" 2>/dev/null)" = SIGTERM ] || fail "the client was not asked to stop first"
log_has "$work/sim.log" 'received "DISCONNECT"' || fail "the control server was not told DISCONNECT"

if [ -n "${E2E_SCREENSHOTS:-}" ]; then
    mkdir -p "$E2E_SCREENSHOTS" && cp "$shots"/*.png "$E2E_SCREENSHOTS/"
fi
echo "member session: all steps passed"
