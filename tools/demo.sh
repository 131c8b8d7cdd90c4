#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the launcher against a simulated
# service on this machine (tools/demo/run-demo.sh says how).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
# The demo gets a home and a keyring of its own; the X server's cookie stays reachable.
export XAUTHORITY="${XAUTHORITY:-$HOME/.Xauthority}"
exec dbus-run-session -- "$root/tools/with-keyring.sh" "$root/tools/demo/run-demo.sh" "$root/build"
