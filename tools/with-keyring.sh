#!/usr/bin/env bash
# Runs a command with a fresh home directory and an unlocked gnome-keyring in it.
# Use inside dbus-run-session, so the keyring and its session bus end with the command.
set -euo pipefail
HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$(mktemp -d)
export HOME XDG_RUNTIME_DIR
trap 'rm -rf "$HOME" "$XDG_RUNTIME_DIR"' EXIT
# A throwaway password on standard input creates the login keyring, unlocked.
mkdir -p "$HOME/.local/share/keyrings"
eval "$(printf 'test-keyring' | gnome-keyring-daemon --unlock --components=secrets)"
# The daemon prints no variables when it puts its control socket into XDG_RUNTIME_DIR.
if [ -z "${GNOME_KEYRING_CONTROL:-}" ] && [ -S "$XDG_RUNTIME_DIR/keyring/control" ]; then
    GNOME_KEYRING_CONTROL="$XDG_RUNTIME_DIR/keyring"
fi
export GNOME_KEYRING_CONTROL
"$@"
