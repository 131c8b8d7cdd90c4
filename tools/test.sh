#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests, with a real
# credential store (gnome-keyring on a private session bus).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" -j"$(nproc)"
dbus-run-session -- "$root/tools/with-keyring.sh" \
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
