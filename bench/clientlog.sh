#!/usr/bin/env bash
# What the streaming client's log costs the launcher's interface thread per 100 MB of the
# client's output (bench/clientlog.cpp), in the Release build the other benchmarks use.
# usage: bench/clientlog.sh [--megabytes N] [--runs N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANDREL_BENCH=ON \
    -DVANDREL_ALLOW_EXAMPLE_ADDRESSES=ON >/dev/null
cmake --build "$build" -j2 --target vandrel-bench-clientlog >/dev/null
"$build/bench/vandrel-bench-clientlog" "$@"
