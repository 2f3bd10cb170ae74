#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
# Installs what the game needs, builds the game alone and starts it from the build's run folder.
# Run through sudo, only the installation is root's: the game is built and played as the user who
# called sudo, so the run folder and the best score kept there stay that player's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  # What an earlier run as root left in the run folder goes back to the player.
  if [ -d "$root/build" ]; then
    find "$root/build" -user 0 -exec chown "$SUDO_USER:" {} +
  fi
  uid=$(id -u "$SUDO_USER")
  runtime=()
  [ -d "/run/user/$uid" ] && runtime=("XDG_RUNTIME_DIR=/run/user/$uid")
  exec runuser -u "$SUDO_USER" -- env HOME="$(getent passwd "$SUDO_USER" | cut -d: -f6)" "${runtime[@]}" "$0" "$@"
fi

# A fresh build folder gets the game alone; one a developer has set up keeps its settings.
options=()
[ -f "$root/build/CMakeCache.txt" ] || options=(-DBUILD_TESTING=OFF -DTAVLO_BUILD_TOOLS=OFF -DTAVLO_BUILD_BENCH=OFF)
"$root/scripts/build.sh" "${options[@]}" -- --target tavlo
cd "$root/build"
exec ./tavlo "$@"
