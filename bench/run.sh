#!/usr/bin/env bash
# Measures the launcher against a minimal Qt Quick program under Xvfb with the software
# Qt Quick backend, in alternating runs: time from exec to the first complete frame,
# RSS and PSS at the login screen and at the channel screen (against the simulated
# service), idle CPU on each screen, the HTTPS requests, connections and TLS handshakes
# from a cold start to a full channel screen, and, in scripted sessions, the longest
# time the launcher's GUI thread left a _NET_WM_PING unanswered, the HTTPS work of a
# refresh and of a restart that logs in by itself.
#
# usage: bench/run.sh [--runs N] [--idle-seconds S] [--stall-sessions N] [--out DIR]
#                     [-- SIMULATOR-OPTIONS...]
#   --runs N            alternating runs of each program (default 10)
#   --idle-seconds S    length of each idle CPU measurement (default 30)
#   --stall-sessions N  scripted sessions under the ping prober (default 3)
#   --out DIR           where results.json and the raw logs go (default bench-out/DATE-TIME)
#   after --             more options for vandrel-service-sim, e.g. --delay-ms 200
# BENCH_BUILD_DIR (default build-bench) is configured as a Release build with the benchmark.
#
#        bench/run.sh --rtt-ms MS [--runs N] [--idle-seconds S] [--out DIR] [-- SIM-OPTIONS...]
#   the round-trip benchmark instead, behind a delay proxy (bench/rtt.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for argument in "$@"; do
    [ "$argument" = -- ] && break
    [ "$argument" = --rtt-ms ] && exec bash "$root/bench/rtt.sh" "$@"
done

runs=10
idle_seconds=30
stall_sessions=3
out="$root/bench-out/$(date +%Y%m%d-%H%M%S)"
sim_options=()
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --idle-seconds) idle_seconds=$2; shift 2 ;;
    --stall-sessions) stall_sessions=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --) shift; sim_options=("$@"); break ;;
    *) echo "usage: $0 [--runs N] [--idle-seconds S] [--stall-sessions N] [--out DIR] [-- SIM-OPTIONS]" >&2
       exit 2 ;;
    esac
done
build=${BENCH_BUILD_DIR:-$root/build-bench}
# shellcheck source=lib.sh
source "$root/bench/lib.sh"

if [ -z "${VANDREL_BENCH_MEASURING:-}" ]; then
    bench_build "$build"
    mkdir -p "$out"
    echo "Results and logs go to $out"
    # The launcher saves the member's password, so it gets a keyring of its own.
    export VANDREL_BENCH_MEASURING=1
    exec dbus-run-session -- "$root/tools/with-keyring.sh" "$0" --runs "$runs" \
        --idle-seconds "$idle_seconds" --stall-sessions "$stall_sessions" --out "$out" \
        -- "${sim_options[@]}"
fi

# shellcheck source=../tools/demo/lib.sh
source "$root/tools/demo/lib.sh"
bench_programs "$build"

work=$(mktemp -d)
trap 'cleanup_all; rm -rf "$work"' EXIT
samples="$out/samples.jsonl"
marks="$out/marks.txt"
: >"$samples"
: >"$marks"
: >"$out/https.jsonl"
export QT_QUICK_BACKEND=software
unset QT_QPA_PLATFORM
# A private temporary folder keeps the launcher's single-instance segment apart from any
# other launcher on this machine.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
# Both programs keep their QML disk cache from run to run, as on a member's machine.
export XDG_CACHE_HOME="$work/cache"
clock_ticks=$(getconf CLK_TCK)
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

now_ms() { date +%s%3N; }

# memory PID: "RSS PSS" in KiB
memory() {
    awk '/^Rss:/ { rss = $2 } /^Pss:/ { pss = $2 } END { print rss, pss }' "/proc/$1/smaps_rollup"
}

# cpu_ms PID: user and system CPU time so far, in milliseconds
cpu_ms() {
    awk -v tick="$clock_ticks" '{ printf "%d\n", ($14 + $15) * 1000 / tick }' "/proc/$1/stat"
}

idle_cpu_ms() {
    local before
    before=$(cpu_ms "$1")
    sleep "$idle_seconds"
    echo $(($(cpu_ms "$1") - before))
}

# sim_counts: "Site: requests N connections N handshakes N Helix: ... BoxArt: ..." so far
sim_counts() {
    local lines
    lines=$(grep -c '^Counts:' "$work/sim.log" || true)
    simulator_command counts
    wait_until 30 "the simulator's counts" has_more_lines "$work/sim.log" '^Counts:' "$lines"
    grep '^Counts:' "$work/sim.log" | tail -n1 | cut -d' ' -f2-
}

has_more_lines() {
    [ "$(grep -c "$2" "$1" || true)" -gt "$3" ]
}

has_lines() {
    [ "$(grep -cF -- "$2" "$1" || true)" -ge "$3" ]
}

# start_measured RESULT-FILE LOG PROGRAM ARGS...: starts a program through the
# first-frame probe; sets MEASURED_PID, and once its first frame is on screen,
# WINDOW, MAP_MS, FRAME_MS and FRAME_CPU_MS (the CPU time it has used by then).
start_measured() {
    local result=$1 log=$2
    shift 2
    rm -f "$result"
    "$PROBE_BIN" first-frame 800x600 "$result" -- "$@" >"$log" 2>&1 &
    MEASURED_PID=$!
    remember_pid "$MEASURED_PID"
    wait_until 150 "the first frame of $1" test -s "$result"
    grep -q '^window=' "$result" || fail "first frame of $1: $(cat "$result")"
    eval "$(tr ' ' '\n' <"$result" | sed -n 's/^window=/WINDOW=/p; s/^map_ms=/MAP_MS=/p; s/^frame_ms=/FRAME_MS=/p')"
    # Less disturbed by the other load on the machine than the time on the clock.
    FRAME_CPU_MS=$(cpu_ms "$MEASURED_PID")
}

close_and_wait() {
    "$PROBE_BIN" close "$1"
    wait_until 60 "the program to end" program_ended "$2"
    wait "$2" || true
}

program_ended() {
    ! kill -0 "$1" 2>/dev/null
}

fresh_home() {
    rm -rf "$work/home"
    mkdir -p "$work/home"
    export HOME="$work/home"
}

# has_availability_reports LOG N: the board has had N availability answers. Its own lines,
# not the channel screen's: at an automatic login the answers can come before the screen.
has_availability_reports() {
    [ "$(grep -cE -- "Control server of channel [0-9]+ reported" "$1" || true)" -ge "$2" ]
}

log_in() {
    local window=$1 log=$2
    type_into "$window" 480 260 demo
    press_key Return
    xdotool type --delay 30 demo
    press_key Return
    wait_until 60 "the channel screen" window_has_size "$window" 1280x720
    wait_until 60 "six availability reports" has_availability_reports "$log" 6
    wait_until 60 "box art for six channels" has_lines "$log" "Returning image for channel" 6
}

measure_minimal() {
    local run=$1 rss pss cpu
    fresh_home
    start_measured "$work/frame" "$out/minimal-$run.log" "$MINIMAL_BIN"
    sleep 1
    read -r rss pss < <(memory "$MEASURED_PID")
    cpu=$(idle_cpu_ms "$MEASURED_PID")
    close_and_wait "$WINDOW" "$MEASURED_PID"
    printf '{"program": "minimal", "run": %d, "map_ms": %s, "first_frame_ms": %s, "first_frame_cpu_ms": %d, "login_rss_kib": %d, "login_pss_kib": %d, "login_idle_cpu_ms": %d}\n' \
        "$run" "$MAP_MS" "$FRAME_MS" "$FRAME_CPU_MS" "$rss" "$pss" "$cpu" >>"$samples"
}

measure_launcher() {
    local run=$1 log="$out/launcher-$run.log" rss pss cpu crss cpss ccpu before after
    fresh_home
    before=$(sim_counts)
    start_measured "$work/frame" "$log" "$LAUNCHER_BIN" --moonlight-client "$CLIENT_BIN"
    sleep 1
    read -r rss pss < <(memory "$MEASURED_PID")
    cpu=$(idle_cpu_ms "$MEASURED_PID")
    log_in "$WINDOW" "$log"
    after=$(sim_counts)
    sleep 1
    read -r crss cpss < <(memory "$MEASURED_PID")
    ccpu=$(idle_cpu_ms "$MEASURED_PID")
    close_and_wait "$WINDOW" "$MEASURED_PID"
    printf '{"program": "launcher", "run": %d, "map_ms": %s, "first_frame_ms": %s, "first_frame_cpu_ms": %d, "login_rss_kib": %d, "login_pss_kib": %d, "login_idle_cpu_ms": %d, "channel_rss_kib": %d, "channel_pss_kib": %d, "channel_idle_cpu_ms": %d, "counts_before": "%s", "counts_after": "%s"}\n' \
        "$run" "$MAP_MS" "$FRAME_MS" "$FRAME_CPU_MS" "$rss" "$pss" "$cpu" "$crss" "$cpss" "$ccpu" "$before" "$after" >>"$samples"
}

mark() {
    echo "$(now_ms) $1 $2" >>"$marks"
}

client_window() {
    xdotool search --name "^Vandrel demo client" 2>/dev/null | head -n1
}

has_client_window() {
    [ -n "$(client_window)" ]
}

# A member's session under the ping prober: the login screen, logging in, the channel
# screen filling in, one refresh, a game started and ended, and closing the window. The
# minimal program, idle beside it and pinged the same way, shows what the machine's own
# load does to the answers.
stall_session() {
    local session=$1 log="$out/session-$session.log" prober reference reference_pid reference_prober
    fresh_home
    start_measured "$work/frame" "$out/reference-$session.log" "$MINIMAL_BIN"
    reference=$WINDOW
    reference_pid=$MEASURED_PID
    # Out of the launcher's way, so that the clicks reach the launcher.
    xdotool windowmove "$reference" 1300 0
    # Time-stamped log lines tell what the launcher was doing when it stalled.
    QT_MESSAGE_PATTERN='%{time yyyy-MM-ddTHH:mm:ss.zzz} %{if-category}%{category}: %{endif}%{message}' \
        start_measured "$work/frame" "$log" "$LAUNCHER_BIN" --moonlight-client "$CLIENT_BIN"
    "$PROBE_BIN" ping "$WINDOW" "$out/pings-$session.txt" 5 &
    prober=$!
    remember_pid "$prober"
    "$PROBE_BIN" ping "$reference" "$out/reference-pings-$session.txt" 5 &
    reference_prober=$!
    remember_pid "$reference_prober"
    mark "$session" login-screen
    sleep 2
    mark "$session" logging-in
    log_in "$WINDOW" "$log"
    mark "$session" channel-screen
    before=$(sim_counts)
    wait_until 120 "the first refresh" has_availability_reports "$log" 12
    mark "$session" refresh
    sleep 5
    record_https refresh "$before" "$(sim_counts)"
    mark "$session" game-start
    click "$WINDOW" $((69 + 76)) 597
    wait_until 30 "the streaming client" has_client_window
    wait_until 30 "the control connection" log_has "$work/sim.log" "CONNECT username=demo"
    mark "$session" game-running
    sleep 2
    mark "$session" game-end
    "$PROBE_BIN" close "$(client_window)"
    wait_until 30 "the end of the game" log_has "$log" "finished with status"
    sleep 1
    mark "$session" closing
    close_and_wait "$WINDOW" "$MEASURED_PID"
    wait "$prober" || true
    close_and_wait "$reference" "$reference_pid"
    wait "$reference_prober" || true
    warm_restart "$session"
}

# warm_restart SESSION: the launcher started again in the same home directory logs in by
# itself; the HTTPS work until its channel screen is full again.
warm_restart() {
    local log="$out/restart-$1.log" before
    before=$(sim_counts)
    start_measured "$work/frame" "$log" "$LAUNCHER_BIN" --moonlight-client "$CLIENT_BIN"
    wait_until 60 "the automatic login" window_has_size "$WINDOW" 1280x720
    wait_until 60 "six availability reports" has_availability_reports "$log" 6
    sleep 5
    record_https warm-restart "$before" "$(sim_counts)"
    close_and_wait "$WINDOW" "$MEASURED_PID"
}

record_https() {
    printf '{"kind": "%s", "counts_before": "%s", "counts_after": "%s"}\n' "$1" "$2" "$3" >>"$out/https.jsonl"
}

# warm_up PROGRAM ARGS...: one start that is not measured, so that the QML disk cache and
# the system's file cache are filled for every measured run.
warm_up() {
    fresh_home
    start_measured "$work/frame" "$work/warm-up.log" "$@"
    close_and_wait "$WINDOW" "$MEASURED_PID"
}

start_xvfb "$work"
start_simulator "$work" --keep-alive "${sim_options[@]}"
step "warming up"
warm_up "$MINIMAL_BIN"
warm_up "$LAUNCHER_BIN" --moonlight-client "$CLIENT_BIN"

for run in $(seq 1 "$runs"); do
    # Each pair in the other order, so that a trend in the machine's load hits both alike.
    if [ $((run % 2)) -eq 1 ]; then
        step "run $run of $runs: minimal program, then launcher"
        measure_minimal "$run"
        measure_launcher "$run"
    else
        step "run $run of $runs: launcher, then minimal program"
        measure_launcher "$run"
        measure_minimal "$run"
    fi
done
for session in $(seq 1 "$stall_sessions"); do
    step "scripted session $session of $stall_sessions under the ping prober"
    stall_session "$session"
done
cp "$work/sim.log" "$out/sim.log"

step "summary"
python3 - "$out" "$runs" "$idle_seconds" "$stall_sessions" "$load_before" \
    "$(cut -d' ' -f1-3 /proc/loadavg)" "$(git -C "$root" describe --always --dirty)" \
    "${sim_options[*]:-}" <<'EOF'
import datetime, json, re, statistics, sys, time
out, runs, idle, sessions, load_before, load_after, commit, sim_options = sys.argv[1:]
samples = [json.loads(line) for line in open(f"{out}/samples.jsonl")]
minimal = [s for s in samples if s["program"] == "minimal"]
launcher = [s for s in samples if s["program"] == "launcher"]

def stats(values):
    return {"median": statistics.median(values), "min": min(values), "max": max(values),
            "n": len(values)}

def counts(text):
    found = re.findall(r"(\w+): requests (\d+) connections (\d+) handshakes (\d+)", text)
    return {name: [int(r), int(c), int(h)] for name, r, c, h in found}

def cold_start(sample):
    before, after = counts(sample["counts_before"]), counts(sample["counts_after"])
    return {name: dict(zip(["requests", "connections", "tls_handshakes"],
                           [a - b for a, b in zip(after[name], before[name])]))
            for name in after}

metrics = {}
for key in ["first_frame_ms", "first_frame_cpu_ms", "map_ms", "login_rss_kib", "login_pss_kib", "login_idle_cpu_ms"]:
    metrics[key] = {"minimal": stats([s[key] for s in minimal]),
                    "launcher": stats([s[key] for s in launcher])}
for key in ["channel_rss_kib", "channel_pss_kib", "channel_idle_cpu_ms"]:
    metrics[key] = {"launcher": stats([s[key] for s in launcher])}

def ratio(key, base="login_rss_kib" ):
    return metrics[key]["launcher"]["median"] / metrics[base]["minimal"]["median"]

ratios = {
    "first_frame": {"value": ratio("first_frame_ms", "first_frame_ms"), "target": 1.2},
    "first_frame_cpu": {"value": ratio("first_frame_cpu_ms", "first_frame_cpu_ms"), "target": None},
    "login_rss": {"value": ratio("login_rss_kib"), "target": 1.3},
    "channel_rss": {"value": ratio("channel_rss_kib"), "target": 1.5},
    "login_pss": {"value": ratio("login_pss_kib", "login_pss_kib"), "target": None},
    "channel_pss": {"value": ratio("channel_pss_kib", "login_pss_kib"), "target": None},
}

def https_summary(samples):
    work = [cold_start(s) for s in samples]
    return {name: {field: stats([w[name][field] for w in work])
                   for field in ["requests", "connections", "tls_handshakes"]}
            for name in (work[0] if work else {})}

later = [json.loads(line) for line in open(f"{out}/https.jsonl")]
https = {"cold_start": https_summary(launcher),
         "refresh": https_summary([s for s in later if s["kind"] == "refresh"]),
         "warm_restart": https_summary([s for s in later if s["kind"] == "warm-restart"])}

# Stalls: pings whose waits overlap make one stall, which belongs to the phase whose mark
# came last before it. The launcher's log lines around it say what it was doing; a stall
# of the idle reference program at the same time and of similar length points at the
# machine instead.
def log_lines(path):
    lines = []
    for line in open(path, errors="replace"):
        stamp = re.match(r"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}) (.*)", line)
        if stamp:
            at = datetime.datetime.strptime(stamp.group(1), "%Y-%m-%dT%H:%M:%S.%f").timestamp()
            lines.append((int(at * 1000), stamp.group(2).strip()))
    return lines

def read_pings(path):
    return sorted((int(p[0]), float(p[1])) for p in (line.split() for line in open(path)))

def group_stalls(pings):
    groups = []  # [start, end, longest]
    for sent, latency in pings:
        if latency <= 16:
            continue
        if groups and sent <= groups[-1][1]:
            groups[-1][1] = max(groups[-1][1], sent + latency)
            groups[-1][2] = max(groups[-1][2], latency)
        else:
            groups.append([sent, sent + latency, latency])
    return groups

def phase_at(session_marks, when):
    phase = "starting"
    for at, name in session_marks:
        if at <= when:
            phase = name
    return phase

marks = {}
for line in open(f"{out}/marks.txt"):
    at, session, phase = line.split()
    marks.setdefault(session, []).append((int(at), phase))
phases, stalls, reference_stalls = {}, [], []
for session, session_marks in marks.items():
    pings = read_pings(f"{out}/pings-{session}.txt")
    for sent, latency in pings:
        phases.setdefault(phase_at(session_marks, sent), []).append(latency)
    reference = group_stalls(read_pings(f"{out}/reference-pings-{session}.txt"))
    reference_stalls += [longest for _, _, longest in reference]
    log = log_lines(f"{out}/session-{session}.log")
    for start, end, longest in group_stalls(pings):
        before = [(at, text) for at, text in log if at <= start]
        stalls.append({
            "session": int(session), "phase": phase_at(session_marks, start),
            "at_ms": start - session_marks[0][0], "longest_ms": longest,
            # The reference waited at the same time, at least half as long.
            "reference_stalled_too": any(s < end and start < e and 2 * longest_there >= longest
                                         for s, e, longest_there in reference),
            "log_before": before[-1][1] if before else "",
            # Long quiet before a stall means an idle launcher: the machine held it up.
            "ms_since_log_line": start - before[-1][0] if before else None,
            "log_during": [text for at, text in log if start < at <= end][:6]})
stall_summary = {phase: {"max_ms": max(v), "pings": len(v), "over_16_ms": sum(x > 16 for x in v)}
                 for phase, v in phases.items()}
reference_summary = {"stalls_over_16_ms": len(reference_stalls),
                     "longest_ms": max(reference_stalls, default=0)}

result = {
    "date": time.strftime("%Y-%m-%d %H:%M:%S %Z"),
    "conditions": {"commit": commit, "runs": int(runs), "idle_seconds": int(idle),
                   "stall_sessions": int(sessions), "simulator_options": "--keep-alive " + sim_options,
                   "load_average_before": load_before, "load_average_after": load_after,
                   "cores": __import__("os").cpu_count()},
    "metrics": metrics, "ratios": ratios, "https": https,
    "stalls_by_phase": stall_summary, "stalls_over_16_ms": stalls,
    "reference_stalls": reference_summary,
}
json.dump(result, open(f"{out}/results.json", "w"), indent=2)

def mib(kib):
    return f"{kib / 1024:.1f}"

print(f"{'metric':24} {'minimal median (min-max)':>30} {'launcher median (min-max)':>30}")
for key, value in metrics.items():
    scale = mib if key.endswith("kib") else (lambda x: f"{x:.0f}")
    name = key.replace("_kib", "_mib")
    cells = []
    for program in ["minimal", "launcher"]:
        s = value.get(program)
        cells.append(f"{scale(s['median'])} ({scale(s['min'])}-{scale(s['max'])})" if s else "-")
    print(f"{name:24} {cells[0]:>30} {cells[1]:>30}")
print()
for name, r in ratios.items():
    target = f" (target <= {r['target']})" if r["target"] else ""
    print(f"ratio {name:12} {r['value']:.2f}x{target}")
print()
for kind, servers in https.items():
    for name, fields in servers.items():
        print(f"{kind:12} {name:7} " + ", ".join(f"{f} {s['median']:g} ({s['min']}-{s['max']})"
                                                for f, s in fields.items()))
print()
for phase, s in stall_summary.items():
    print(f"stall {phase:15} longest {s['max_ms']:.1f} ms, {s['over_16_ms']} of {s['pings']} pings over 16 ms")
print(f"reference (idle minimal program): {reference_summary['stalls_over_16_ms']} stalls over 16 ms, "
      f"longest {reference_summary['longest_ms']:.1f} ms")
own = sorted((s for s in stalls if not s["reference_stalled_too"]), key=lambda s: -s["longest_ms"])
print(f"{len(own)} launcher stalls over 16 ms without a reference stall at the same time; the longest:")
for stall in own[:20]:
    print(f"  session {stall['session']} {stall['phase']:15} {stall['longest_ms']:6.1f} ms, "
          f"{stall['ms_since_log_line']} ms after: {stall['log_before'][:70]}")
print(f"\nwritten to {out}/results.json")
EOF
