#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests, with a real
# credential store (gnome-keyring on a private session bus).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
dbus-run-session -- "$root/tools/with-keyring.sh" \
    ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
