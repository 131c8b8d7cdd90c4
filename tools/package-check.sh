#!/usr/bin/env bash
# Builds the Debian package from the test build in build/, validates it with
# desktop-file-validate, appstreamcli and lintian (errors fail), installs it, starts the
# installed program once offscreen and purges the package again. Meant for CI: it changes
# the machine's installed packages, so it stops where vandrel-launcher is installed already.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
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

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log") || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(echo "$work"/package/vandrel-launcher_*.deb)
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -x "$deb" "$work/root"

echo "== desktop-file-validate"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
echo "== lintian"
lintian --fail-on error "$deb"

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
