#!/usr/bin/env bash
# Builds the Debian package from a release build in build-package/ (the example addresses
# allowed), checks its program with hardening-check, validates the package with
# desktop-file-validate, appstreamcli and lintian, all pedantic and every finding failing,
# installs it, starts the installed program once offscreen and purges the package again.
# Meant for CI: it changes the machine's installed packages, so it stops where
# vandrel-launcher is installed already.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-package"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

installed() {
    dpkg-query -W -f='${Status}' vandrel-launcher 2>/dev/null | grep -q 'install ok installed'
}

if installed; then
    echo "vandrel-launcher is installed on this machine; package-check leaves it alone" >&2
    exit 1
fi

work=$(mktemp -d)
launcher_pid=""
cleanup() {
    if [ -n "$launcher_pid" ]; then
        kill "$launcher_pid" 2>/dev/null || true
        wait "$launcher_pid" 2>/dev/null || true
    fi
    if installed; then
        $sudo apt-get purge -y -q vandrel-launcher >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The System V key that Qt derives from a key file (ftok with the project id 'Q').
ipc_key() {
    local device inode
    read -r device inode < <(stat -c '%d %i' "$1")
    printf '0x%08x' $(((0x51 << 24) | ((device & 0xff) << 16) | (inode & 0xffff)))
}

echo "== release build in $build"
compiler_launcher=()
if command -v ccache >/dev/null; then
    compiler_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVANDREL_ALLOW_EXAMPLE_ADDRESSES=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    "${compiler_launcher[@]}" >"$work/cmake.log" || {
    cat "$work/cmake.log"
    exit 1
}
cmake --build "$build" -j"$(nproc)" >"$work/build.log" || {
    cat "$work/build.log"
    exit 1
}

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log") || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(echo "$work"/package/vandrel-launcher_*.deb)
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -x "$deb" "$work/root"

echo "== hardening"
# Every compile with the distribution's hardening flags: what the program's instructions show
# of them depends on the code (below).
commands=$(grep -c '"command":' "$build/compile_commands.json")
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
    with_flag=$(grep '"command":' "$build/compile_commands.json" | grep -c -- "$flag") || true
    if [ "$with_flag" -ne "$commands" ]; then
        echo "$((commands - with_flag)) of $commands compiles lack $flag" >&2
        exit 1
    fi
done
echo "all $commands compiles have the hardening flags"
program="$work/root/usr/bin/vandrel-launcher"
hardening=(hardening-check)
# Control-flow protection shows only when every object linked in has it, the C library's
# start files too; Debian 12's are built without it, so no program of the system shows it.
readelf -n "$(g++ -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK' ||
    hardening+=(--nocfprotection)
# Fortified calls appear only where the compiler knows a buffer's size; a Qt program copies
# into Qt's heap buffers, so there may be none: only then is that line not counted.
report=$(hardening-check "$program" || true)
if grep -q 'Fortify Source functions: no, only unprotected' <<<"$report"; then
    hardening+=(--nofortify)
fi
"${hardening[@]}" "$program"
echo "== desktop-file-validate"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop
echo "== appstreamcli validate --pedantic --no-net"
appstreamcli validate --pedantic --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
echo "== lintian --pedantic"
lintian --pedantic --fail-on error,warning,info,pedantic "$deb"

echo "== apt-get install"
$sudo apt-get install -y -q "$deb" >"$work/apt.log" || {
    cat "$work/apt.log"
    exit 1
}

echo "== start /usr/bin/vandrel-launcher offscreen"
# A home and a temporary folder of its own: no settings of a member, and a single-instance
# segment that no other launcher on this machine shares.
mkdir -m 700 "$work/home" "$work/tmp" "$work/runtime"
: >"$work/launcher.log"
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" TMPDIR="$work/tmp" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    /usr/bin/vandrel-launcher >"$work/launcher.log" 2>&1 &
launcher_pid=$!
deadline=$((SECONDS + 30))
until [ "$(wc -l <"$work/launcher.log")" -ge 2 ]; do
    if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$launcher_pid" 2>/dev/null; then
        echo "the installed launcher did not write its start-up lines:" >&2
        cat "$work/launcher.log" >&2
        exit 1
    fi
    sleep 0.1
done
head -n 2 "$work/launcher.log"
[ "$(sed -n 1p "$work/launcher.log")" = '"Vandrel launcher v0.7"' ] &&
    sed -n 2p "$work/launcher.log" | grep -q '^Running with Qt version [0-9]' || {
    echo "unexpected start-up lines" >&2
    exit 1
}
kill "$launcher_pid"
wait "$launcher_pid" 2>/dev/null || true
launcher_pid=""
shopt -s nullglob
# A stopped launcher leaves its segment and semaphore behind; nobody else knows their keys.
for key_file in "$work"/tmp/qipc_sharedmemory_*; do
    ipcrm -M "$(ipc_key "$key_file")"
done
for key_file in "$work"/tmp/qipc_systemsem_*; do
    ipcrm -S "$(ipc_key "$key_file")"
done

echo "== apt-get purge"
$sudo apt-get purge -y -q vandrel-launcher >/dev/null
! installed
echo "package-check: all steps passed"
