#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --test
"$root/scripts/build.sh" -DBUILD_TESTING=ON -DTAVLO_BUILD_TOOLS=ON -DTAVLO_BUILD_BENCH=ON -DTAVLO_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure
