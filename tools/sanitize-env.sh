# Sourced by tools/test-sanitized.sh and tools/fuzz.sh: configures build-sanitize/ (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, libFuzzer coverage) and sets the
# sanitizers' run-time options. Both scripts share the one build.
sanitize_build="$root/build-sanitize"
compiler_launcher=()
command -v ccache >/dev/null && compiler_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1 runs the suite about twice as fast as -O0 and still reports exact lines.
cmake -S "$root" -B "$sanitize_build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS=-O1 -DVANDREL_SANITIZE="address;undefined" -DVANDREL_FUZZ=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${compiler_launcher[@]}" >/dev/null

# Every report stops the program with a failure; leaks are checked at every exit.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
