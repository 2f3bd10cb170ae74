#!/usr/bin/env bash
# Makes a Release build in build-package/ and the Debian package of it; prints the package's path
# on its last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-package"
"$root/scripts/install-deps.sh" --package
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DTAVLO_BUILD_TOOLS=OFF -DTAVLO_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" --target tavlo
rm -f "$out"/tavlo_*.deb
(cd "$out" && cpack -G DEB >/dev/null)
ls "$out"/tavlo_*.deb
