#!/usr/bin/env bash
# The round-trip benchmark: the launcher against the simulated service with a delay proxy
# (bench/delayproxy.py) in front of every host (site, Helix, pictures, control servers),
# so that each host is one round trip (RTT) away. Reports, from the Log in click of a cold
# start, in RTTs: the login answer, all six channels' live state known, all six box arts
# handed to the screen; the warm start (same home, automatic login: live state known, art
# from the disk cache); one 60 s refresh; the connections, TLS handshakes and requests per
# host of a cold start, a refresh and a warm start; and the idle wake-ups per minute of the
# GUI thread on each screen against the minimal program.
#
# usage: bench/run.sh --rtt-ms MS [--runs N] [--idle-seconds S] [--out DIR] [-- SIM-OPTIONS...]
#   --rtt-ms MS        the round trip the proxy adds to every host (required)
#   --runs N           cold start, refresh and warm start, N times (default 3)
#   --idle-seconds S   length of each wake-up measurement (default 20)
#   --out DIR          where results.json and the raw logs go (default bench-out/rtt-MS-DATE-TIME)
# Events come from the launcher's own log lines (time-stamped), the simulator's counts and
# the proxy's connection log; see docs/PERFORMANCE.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

rtt_ms=
runs=3
idle_seconds=20
out=
sim_options=()
while [ $# -gt 0 ]; do
    case $1 in
    --rtt-ms) rtt_ms=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --idle-seconds) idle_seconds=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --) shift; sim_options=("$@"); break ;;
    *) echo "usage: $0 --rtt-ms MS [--runs N] [--idle-seconds S] [--out DIR] [-- SIM-OPTIONS]" >&2
       exit 2 ;;
    esac
done
[ -n "$rtt_ms" ] || { echo "$0: --rtt-ms is needed" >&2; exit 2; }
out=${out:-$root/bench-out/rtt-$rtt_ms-$(date +%Y%m%d-%H%M%S)}
build=${BENCH_BUILD_DIR:-$root/build-bench}
# shellcheck source=lib.sh
source "$root/bench/lib.sh"

if [ -z "${VANDREL_BENCH_MEASURING:-}" ]; then
    bench_build "$build"
    mkdir -p "$out"
    echo "Results and logs go to $out"
    export VANDREL_BENCH_MEASURING=1
    exec dbus-run-session -- "$root/tools/with-keyring.sh" "$0" --rtt-ms "$rtt_ms" \
        --runs "$runs" --idle-seconds "$idle_seconds" --out "$out" -- "${sim_options[@]}"
fi

# shellcheck source=../tools/demo/lib.sh
source "$root/tools/demo/lib.sh"
bench_programs "$build"

work=$(mktemp -d)
trap 'cleanup_all; rm -rf "$work"' EXIT
phases="$out/phases.jsonl"
wakeups="$out/wakeups.jsonl"
: >"$phases"
: >"$wakeups"
export QT_QUICK_BACKEND=software
unset QT_QPA_PLATFORM
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
export XDG_CACHE_HOME="$work/cache"
# The launcher's and the simulator's log lines carry the time, in UTC like the proxy's log.
export TZ=UTC
export QT_MESSAGE_PATTERN='%{time yyyy-MM-ddTHH:mm:ss.zzz} %{if-category}%{category}: %{endif}%{message}'

now_ms() { date +%s%3N; }

# A block of free ports: the simulator listens on BASE.., the proxy on BASE+100..
base=$(python3 - <<'EOF'
import random, socket
offsets = [0, 1, 2] + list(range(10, 16))
for _ in range(200):
    base = random.randrange(20000, 40000)
    try:
        held = []
        for offset in offsets:
            for port in (base + offset, base + 100 + offset):
                s = socket.socket()
                s.bind(("127.0.0.1", port))
                held.append(s)
        print(base)
        break
    except OSError:
        pass
    finally:
        for s in held:
            s.close()
EOF
)
public=$((base + 100))

# voluntary context switches of the GUI (main) thread so far
wakeups_so_far() {
    awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$1/task/$1/status"
}

# record_wakeups PROGRAM SCREEN PID: the GUI thread's wake-ups over --idle-seconds
record_wakeups() {
    local before after
    before=$(wakeups_so_far "$3")
    sleep "$idle_seconds"
    after=$(wakeups_so_far "$3")
    printf '{"program": "%s", "screen": "%s", "per_minute": %s}\n' "$1" "$2" \
        "$(python3 -c "print(round(($after - $before) * 60 / $idle_seconds, 1))")" >>"$wakeups"
}

sim_counts() {
    local lines
    lines=$(grep -c 'Counts:' "$work/sim.log" || true)
    simulator_command counts
    wait_until 30 "the simulator's counts" has_more_lines "$work/sim.log" 'Counts:' "$lines"
    grep 'Counts:' "$work/sim.log" | tail -n1 | sed 's/.*Counts: //'
}

has_more_lines() {
    [ "$(grep -c "$2" "$1" || true)" -gt "$3" ]
}

has_lines() {
    [ "$(grep -cE -- "$2" "$1" || true)" -ge "$3" ]
}

# record_phase KIND RUN LOG COUNTS-BEFORE START-MS: the simulator's counts since COUNTS-BEFORE
# and the proxy's connections since START-MS belong to this phase of the run.
record_phase() {
    printf '{"kind": "%s", "run": %d, "log": "%s", "counts_before": "%s", "counts_after": "%s", "from_ms": %s, "to_ms": %s}\n' \
        "$1" "$2" "$3" "$4" "$(sim_counts)" "$5" "$(now_ms)" >>"$phases"
}

start_measured() {
    local result=$1 log=$2
    shift 2
    rm -f "$result"
    "$PROBE_BIN" first-frame 800x600 "$result" -- "$@" >"$log" 2>&1 &
    MEASURED_PID=$!
    remember_pid "$MEASURED_PID"
    wait_until 150 "the first frame of $1" test -s "$result"
    grep -q '^window=' "$result" || fail "first frame of $1: $(cat "$result")"
    WINDOW=$(tr ' ' '\n' <"$result" | sed -n 's/^window=//p')
}

close_and_wait() {
    "$PROBE_BIN" close "$1"
    wait_until 60 "the program to end" program_ended "$2"
    wait "$2" || true
}

program_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# distinct_after LOG LINE PATTERN: how many channels have a line matching PATTERN (whose
# first group names the channel) after line LINE of LOG.
distinct_after() {
    tail -n +"$(($2 + 1))" "$1" | sed -nE "s/.*$3.*/\1/p" | sort -u | wc -l
}

# screen_known LOG LINE [art]: after line LINE, all six channels' availability and live
# state are known (and their box art handed to the screen).
screen_known() {
    [ "$(distinct_after "$1" "$2" 'MainWindow: [a-z]+abling channel ([0-9]+)')" -ge 6 ] &&
        [ "$(distinct_after "$1" "$2" 'Reporting channel ("[^"]+") to be')" -ge 6 ] &&
        { [ "${3:-}" != art ] ||
            [ "$(distinct_after "$1" "$2" 'Returning [a-z ]*image for channel ("[^"]+")')" -ge 6 ]; }
}

lines_of() {
    wc -l <"$1"
}

one_run() {
    local run=$1 log warm before from seen
    log="$out/cold-$run.log"
    warm="$out/warm-$run.log"
    rm -rf "${work:?}/home"
    mkdir -p "$work/home"
    export HOME="$work/home"
    start_measured "$work/frame" "$log" "$LAUNCHER_BIN" --moonlight-client "$CLIENT_BIN"
    record_wakeups launcher login "$MEASURED_PID"

    before=$(sim_counts)
    from=$(now_ms)
    type_into "$WINDOW" 480 260 demo
    press_key Return
    xdotool type --delay 30 demo
    press_key Return
    wait_until 60 "the channel screen" window_has_size "$WINDOW" 1280x720
    wait_until 60 "a full channel screen" screen_known "$log" 0 art
    sleep 2
    record_phase cold "$run" "$log" "$before" "$from"

    record_wakeups launcher channels "$MEASURED_PID"

    before=$(sim_counts)
    from=$(now_ms)
    seen=$(lines_of "$log")
    wait_until 120 "the first refresh" screen_known "$log" "$seen"
    sleep 2
    record_phase refresh "$run" "$log" "$before" "$from"
    close_and_wait "$WINDOW" "$MEASURED_PID"

    before=$(sim_counts)
    from=$(now_ms)
    start_measured "$work/frame" "$warm" "$LAUNCHER_BIN" --moonlight-client "$CLIENT_BIN"
    wait_until 60 "the automatic login" window_has_size "$WINDOW" 1280x720
    wait_until 60 "a full channel screen" screen_known "$warm" 0 art
    sleep 2
    record_phase warm "$run" "$warm" "$before" "$from"
    close_and_wait "$WINDOW" "$MEASURED_PID"

    start_measured "$work/frame" "$out/minimal-$run.log" "$MINIMAL_BIN"
    record_wakeups minimal only "$MEASURED_PID"
    close_and_wait "$WINDOW" "$MEASURED_PID"
}

start_xvfb "$work"
start_simulator "$work" --keep-alive --site-port "$base" --helix-port $((base + 1)) \
    --boxart-port $((base + 2)) --control-port-base $((base + 10)) \
    --public-site "127.0.0.1:$public" --public-helix "127.0.0.1:$((public + 1))" \
    --public-boxart "127.0.0.1:$((public + 2))" --public-control "127.0.0.1:$((public + 10))" \
    "${sim_options[@]}"
python3 "$root/bench/delayproxy.py" --rtt-ms "$rtt_ms" --log "$out/proxy.log" \
    "Site=$public:$base" "Helix=$((public + 1)):$((base + 1))" \
    "BoxArt=$((public + 2)):$((base + 2))" "Control=$((public + 10)):$((base + 10))/6" \
    >"$work/proxy.out" 2>&1 &
remember_pid $!
wait_until 30 "the delay proxy" grep -q ready "$work/proxy.out"

step "warming up"
rm -rf "${work:?}/home" && mkdir -p "$work/home" && export HOME="$work/home"
start_measured "$work/frame" "$work/warm-up.log" "$LAUNCHER_BIN" --moonlight-client "$CLIENT_BIN"
close_and_wait "$WINDOW" "$MEASURED_PID"

for run in $(seq 1 "$runs"); do
    step "run $run of $runs at $rtt_ms ms a round trip"
    one_run "$run"
done
cp "$work/sim.log" "$out/sim.log"

step "summary"
python3 "$root/bench/rtt-summary.py" "$out" "$rtt_ms" "$(cut -d' ' -f1-3 /proc/loadavg)" \
    "$(git -C "$root" describe --always --dirty)"
