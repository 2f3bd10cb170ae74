#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
# Configures build/ (the game's run folder too) with the given CMake options and builds it; what
# follows -- goes to the build, e.g. build.sh -DTAVLO_WERROR=ON -- --target tavlo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  options+=("$1")
  shift
done
[ $# -gt 0 ] && shift
cmake -S "$root" -B "$root/build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$root/build" "$@"
