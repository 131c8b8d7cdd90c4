#!/usr/bin/env bash
# Builds everything into build/ beside the sources (tools/install-deps.sh installs what
# the build needs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Debug
cmake --build "$root/build" -j"$(nproc)"
