#!/usr/bin/env bash
# Installs the Debian packages needed to build, test, demonstrate and package the launcher,
# and to run the sanitizer build, the fuzzers and the static checks.
# Does nothing when all of them are present already.
set -euo pipefail
packages=(
    cmake g++ make openssl
    qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
    qml-module-qtquick-templates2 qml-module-qtqml qml-module-qtquick-layouts
    qttools5-dev qttools5-dev-tools qttranslations5-l10n
    qtkeychain-qt5-dev libsdl2-dev libudev-dev gnome-keyring libsecret-tools dbus dbus-x11
    libx11-dev libxcb1-dev xvfb xdotool x11-apps x11-utils imagemagick fonts-dejavu-core
    fonts-droid-fallback at-spi2-core libatspi2.0-dev
    dpkg-dev devscripts lintian desktop-file-utils appstream file
    clang libclang-rt-14-dev llvm clang-tidy clang-format ccache python3
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
