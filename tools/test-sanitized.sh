#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs the whole test suite there, leak detection on, with a real
# credential store. Leaks that are not the launcher's are listed in tools/lsan.supp.
# Arguments go to ctest (for example -R tst_login).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/sanitize-env.sh"
cmake --build "$sanitize_build" -j"$(nproc)"
dbus-run-session -- "$root/tools/with-keyring.sh" \
    ctest --test-dir "$sanitize_build" --output-on-failure -j"$(nproc)" "$@"
