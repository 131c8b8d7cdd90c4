#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with AddressSanitizer and UndefinedBehaviorSanitizer
# (in build-sanitize/, shared with tools/test-sanitized.sh) and runs each one, starting from
# its committed corpus in fuzz/corpus/<name>/. Fails on any crash, sanitizer report, leak,
# input slower than FUZZ_TIMEOUT seconds or run above FUZZ_RSS_MB. A failing input is saved
# as build-sanitize/fuzz-out/<name>/crash-* (or timeout-*, oom-*, leak-*).
#
#   tools/fuzz.sh                      every target for FUZZ_SECONDS (30) seconds
#   FUZZ_SECONDS=600 tools/fuzz.sh version
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/sanitize-env.sh"
seconds=${FUZZ_SECONDS:-30}
timeout=${FUZZ_TIMEOUT:-10}
rss_mb=${FUZZ_RSS_MB:-2048}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for corpus in "$root"/fuzz/corpus/*/; do
        targets+=("$(basename "$corpus")")
    done
fi

dictionary() {
    case "$1" in
    login_page) echo login_page ;;
    client_config) echo config ;;
    helix_streams | helix_games | helix_users | helix_channels) echo helix ;;
    control_lines) echo control_lines ;;
    settings_file) echo settings_file ;;
    version) echo version ;;
    esac
}

cmake --build "$sanitize_build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
# Qt's leaks are told from ours by their whole stack (tools/lsan.supp); Qt's libraries have
# no frame pointers, so only full unwinding finds it.
export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

failed=()
for target in "${targets[@]}"; do
    out="$sanitize_build/fuzz-out/$target"
    # New inputs go to the first folder, never into the committed corpus.
    mkdir -p "$out/corpus"
    options=(-max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss_mb"
        -artifact_prefix="$out/" -print_final_stats=1)
    dict=$(dictionary "$target")
    [ -n "$dict" ] && options+=(-dict="$root/fuzz/$dict.dict")
    echo "== fuzz_$target for ${seconds}s"
    if "$sanitize_build/fuzz/fuzz_$target" "${options[@]}" "$out/corpus" \
        "$root/fuzz/corpus/$target" >"$out/log" 2>&1; then
        grep -E '^stat::(number_of_executed_units|new_units_added)' "$out/log" | tr '\n' ' '
        echo
    else
        tail -n 40 "$out/log"
        failed+=("$target")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: failed: ${failed[*]} (inputs in $sanitize_build/fuzz-out/)" >&2
    exit 1
fi
echo "fuzz: ${#targets[@]} targets ran ${seconds}s each without a finding"
