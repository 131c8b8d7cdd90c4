#!/usr/bin/env bash
# Counts how often the launcher wakes up while it sits idle on the login screen with no
# game controller connected: the voluntary context switches of all its threads (and of
# its main thread alone) over --seconds, with game-controller navigation on and turned off
# (VANDREL_GAMEPAD=off), taking turns, --runs times each. Runs under a private Xvfb with
# the software Qt Quick backend, in a home directory of its own.
#
# With --channel-screen it logs in to the simulated service instead and writes, for each
# second on the channel screen, the main thread's wake-ups and the availability reports so
# far; it then counts the wake-ups more than 3 s away from any refresh, in all and after the
# first minute (the simulator comes from the launcher's build folder).
#
# usage: bench/idle-wakeups.sh [--runs N] [--seconds S] [--launcher PATH] [--channel-screen]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=2
seconds=120
launcher=$root/build-bench/src/vandrel-launcher
channel_screen=
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --launcher) launcher=$2; shift 2 ;;
    --channel-screen) channel_screen=1; shift ;;
    *) echo "usage: $0 [--runs N] [--seconds S] [--launcher PATH] [--channel-screen]" >&2; exit 2 ;;
    esac
done
[ -x "$launcher" ] || { echo "no launcher at $launcher (build it, or name it with --launcher)" >&2; exit 2; }

if [ -z "${VANDREL_WAKEUPS_MEASURING:-}" ]; then
    export VANDREL_WAKEUPS_MEASURING=1
    # The launcher saves the member's password: a keyring of its own.
    exec dbus-run-session -- "$root/tools/with-keyring.sh" "$0" --runs "$runs" \
        --seconds "$seconds" --launcher "$launcher" ${channel_screen:+--channel-screen}
fi

# shellcheck source=../tools/demo/lib.sh
source "$root/tools/demo/lib.sh"
LAUNCHER_BIN=$launcher
work=$(mktemp -d)
trap 'cleanup_all; rm -rf "$work"' EXIT
export QT_QUICK_BACKEND=software
unset QT_QPA_PLATFORM
export TMPDIR="$work/tmp" XDG_CACHE_HOME="$work/cache"
mkdir -p "$TMPDIR"
start_xvfb "$work"

# switches PID FIELD-PREFIX: voluntary context switches of all threads, then of the main one
switches() {
    local all=0 count status
    for status in /proc/"$1"/task/*/status; do
        count=$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$status" 2>/dev/null || echo 0)
        all=$((all + ${count:-0}))
    done
    echo "$all $(awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$1/status")"
}

measure() {
    local setting=$1 run=$2 all_before main_before all_after main_after
    rm -rf "$work/home"
    mkdir -p "$work/home"
    HOME="$work/home" VANDREL_GAMEPAD=$setting start_launcher "$work/launcher-$setting-$run.log"
    wait_until 60 "the login screen" main_window
    # The window has the focus, as on a desktop: controller support starts only then.
    xdotool windowfocus --sync "$(main_window)"
    sleep 5
    read -r all_before main_before < <(switches "$LAUNCHER_PID")
    sleep "$seconds"
    read -r all_after main_after < <(switches "$LAUNCHER_PID")
    printf 'gamepad %-3s run %d: %d wake-ups in %d s (main thread %d)\n' "$setting" "$run" \
        $((all_after - all_before)) "$seconds" $((main_after - main_before))
    kill "$LAUNCHER_PID"
    wait "$LAUNCHER_PID" 2>/dev/null || true
}

# measure_channel_screen RUN: the timeline of one run on the channel screen, then its summary.
measure_channel_screen() {
    local run=$1 log="$work/launcher-channels-$1.log" timeline="$work/timeline-$1.txt"
    local window main_before main_now reports second
    rm -rf "$work/home"
    mkdir -p "$work/home"
    HOME="$work/home" start_launcher "$log"
    wait_until 60 "the launcher window" has_main_window
    window=$(main_window)
    xdotool windowfocus --sync "$window"
    sleep 1
    type_into "$window" 480 260 demo
    press_key Return
    xdotool type --delay 30 demo
    press_key Return
    wait_until 60 "the channel screen" window_has_size "$window" 1280x720
    read -r _ main_before < <(switches "$LAUNCHER_PID")
    : >"$timeline"
    for second in $(seq 1 "$seconds"); do
        sleep 1
        read -r _ main_now < <(switches "$LAUNCHER_PID")
        reports=$(grep -c "Control server of channel" "$log" || true)
        echo "$second $((main_now - main_before)) $reports" >>"$timeline"
        main_before=$main_now
    done
    cp "$timeline" "$out/"
    awk -v run="$run" '
        { wakes[NR] = $2; if ($3 != last) { refresh[NR] = 1; last = $3 } }
        END {
            for (s = 1; s <= NR; s++) {
                if (s in refresh) refreshes = refreshes " " s
                near = 0
                for (d = -3; d <= 3; d++) if ((s + d) in refresh) near = 1
                if (!near && wakes[s] > 0) {
                    quiet += wakes[s]; at = at " " s
                    if (s > 60) late += wakes[s]
                }
            }
            printf "channel screen run %d: %d wake-ups away from refreshes (%d after the first minute)\n", run, quiet, late
            printf "  at seconds:%s\n  refreshes at seconds:%s\n", at, refreshes
        }' "$timeline"
    kill "$LAUNCHER_PID"
    wait "$LAUNCHER_PID" 2>/dev/null || true
}

if [ -n "$channel_screen" ]; then
    SIM_BIN=$(dirname "$launcher")/../tools/service-sim/vandrel-service-sim
    [ -x "$SIM_BIN" ] || { echo "no simulator at $SIM_BIN" >&2; exit 2; }
    out=$root/bench-out/wakeups-$(date +%Y%m%d-%H%M%S)
    mkdir -p "$out"
    start_simulator "$work"
    for run in $(seq 1 "$runs"); do
        measure_channel_screen "$run"
    done
    exit 0
fi

for run in $(seq 1 "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then order="on off"; else order="off on"; fi
    for setting in $order; do
        measure "$setting" "$run"
    done
done
