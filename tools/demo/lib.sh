# Shell helpers to drive the launcher as a person would: an X server of its own, the
# service simulator, the launcher, and xdotool for the keyboard and the mouse.
# Every wait has a deadline. Source this file; call cleanup_all on exit.

declare -a LIB_PIDS=()

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

step() {
    echo "== $*"
}

# wait_until SECONDS DESCRIPTION COMMAND...: runs COMMAND until it succeeds.
wait_until() {
    local seconds=$1 description=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out after ${seconds}s waiting for: $description"
        sleep 0.2
    done
}

remember_pid() {
    LIB_PIDS+=("$1")
}

cleanup_all() {
    local pid
    for pid in "${LIB_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${LIB_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    LIB_PIDS=()
}

# start_xvfb WORKDIR: a private X server on a free display; sets DISPLAY. Like a desktop at
# 100 %, it tells programs 96 dots per inch in the resource Xft.dpi (Xvfb's own 100 would
# scale the launcher by 1.04); -noreset keeps the resource when its setter leaves.
start_xvfb() {
    local displayfile="$1/display"
    rm -f "$displayfile"
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -noreset -nolisten tcp 3>"$displayfile" 2>"$1/xvfb.log" &
    remember_pid $!
    wait_until 20 "the X server" test -s "$displayfile"
    DISPLAY=":$(head -n1 "$displayfile")"
    export DISPLAY
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	96"
}

# start_simulator WORKDIR [OPTIONS...]: starts the service simulator and exports the
# environment it prints. Commands for it go to the fifo WORKDIR/sim.in.
start_simulator() {
    local dir=$1
    shift
    rm -f "$dir/sim.in" "$dir/sim.env"
    mkfifo "$dir/sim.in"
    "$SIM_BIN" --env-file "$dir/sim.env" "$@" <"$dir/sim.in" >"$dir/sim.out" 2>"$dir/sim.log" &
    remember_pid $!
    # Keeps the fifo open for writing, so the simulator never reads end of input.
    exec {SIM_COMMANDS}>"$dir/sim.in"
    wait_until 30 "the simulator" grep -q "ready" "$dir/sim.out"
    # shellcheck disable=SC1091
    source "$dir/sim.env"
}

simulator_command() {
    echo "$*" >&"$SIM_COMMANDS"
}

# start_launcher LOGFILE ARGS...: starts the launcher; sets LAUNCHER_PID.
start_launcher() {
    local log=$1
    shift
    "$LAUNCHER_BIN" "$@" >"$log" 2>&1 &
    LAUNCHER_PID=$!
    remember_pid "$LAUNCHER_PID"
}

main_window() {
    xdotool search --name "^Vandrel Launcher v" 2>/dev/null | head -n1
}

window_size() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "${WIDTH}x${HEIGHT}"
}

window_has_size() {
    [ "$(window_size "$1")" = "$2" ]
}

# click WINDOW X Y: a left click at a point of the window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# type_into WINDOW X Y TEXT: clicks a text field and types into it.
type_into() {
    click "$1" "$2" "$3"
    xdotool type --delay 30 "$4"
}

press_key() {
    xdotool key "$1"
}

screenshot() {
    import -window root "$1"
}

# pixel FILE X Y: the colour at a point as "r,g,b".
pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# is_bluish / is_reddish "r,g,b"
is_bluish() {
    local r g b
    IFS=, read -r r g b <<<"$1"
    [ "$b" -gt $((r + 40)) ]
}

is_reddish() {
    local r g b
    IFS=, read -r r g b <<<"$1"
    [ "$r" -gt $((b + 40)) ]
}

log_has() {
    grep -qF -- "$2" "$1"
}

has_main_window() {
    [ -n "$(main_window)" ]
}
