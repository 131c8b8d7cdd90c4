# shellcheck shell=bash
# Shared by the benchmarks: the Release build they measure and the paths of its programs.
# Source it after setting `root`.

# bench_build BUILD-DIR: installs what is missing and builds the measured programs in a
# Release configuration with the benchmark, as a build that is not shipped.
bench_build() {
    "$root/tools/install-deps.sh"
    command -v python3 >/dev/null || { apt-get update && apt-get install -y python3; }
    cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=Release -DVANDREL_BENCH=ON \
        -DVANDREL_ALLOW_EXAMPLE_ADDRESSES=ON >/dev/null
    cmake --build "$1" -j2 --target vandrel-launcher vandrel-service-sim \
        vandrel-demo-client vandrel-bench-minimal vandrel-bench-probe
}

# bench_programs BUILD-DIR: sets the programs' paths in that build, for the caller.
# shellcheck disable=SC2034
bench_programs() {
    SIM_BIN="$1/tools/service-sim/vandrel-service-sim"
    LAUNCHER_BIN="$1/src/vandrel-launcher"
    CLIENT_BIN="$1/tools/demo-client/vandrel-demo-client"
    MINIMAL_BIN="$1/bench/vandrel-bench-minimal"
    PROBE_BIN="$1/bench/vandrel-bench-probe"
}
