#!/usr/bin/env bash
# Builds everything into build/ beside the sources (tools/install-deps.sh installs what
# the build needs). With ccache, a second checkout of the same sources compiles from the
# cache: paths are taken relative to the checkout.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
compiler_launcher=()
if command -v ccache >/dev/null; then
    compiler_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Debug "${compiler_launcher[@]}"
cmake --build "$root/build" -j"$(nproc)"
