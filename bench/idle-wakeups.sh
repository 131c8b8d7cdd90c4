#!/usr/bin/env bash
# Counts how often the launcher wakes up while it sits idle on the login screen with no
# game controller connected: the voluntary context switches of all its threads (and of
# its main thread alone) over --seconds, with game-controller navigation on and turned off
# (VANDREL_GAMEPAD=off), taking turns, --runs times each. Runs under a private Xvfb with
# the software Qt Quick backend, in a home directory of its own.
#
# usage: bench/idle-wakeups.sh [--runs N] [--seconds S] [--launcher PATH]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=2
seconds=120
launcher=$root/build-bench/src/vandrel-launcher
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --launcher) launcher=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--seconds S] [--launcher PATH]" >&2; exit 2 ;;
    esac
done
[ -x "$launcher" ] || { echo "no launcher at $launcher (build it, or name it with --launcher)" >&2; exit 2; }

if [ -z "${VANDREL_WAKEUPS_MEASURING:-}" ]; then
    export VANDREL_WAKEUPS_MEASURING=1
    exec dbus-run-session -- "$0" --runs "$runs" --seconds "$seconds" --launcher "$launcher"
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

for run in $(seq 1 "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then order="on off"; else order="off on"; fi
    for setting in $order; do
        measure "$setting" "$run"
    done
done
