#!/usr/bin/env bash
# Makes a Release build in build-package/ with Debian's build flags and the Debian package of it,
# checks the packaged program's hardening; prints the package's path on its last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-package"
"$root/scripts/install-deps.sh" --package
# Debian's flags with every hardening feature: stack protector, fortified functions, read-only
# relocations bound at start (PIE is the compiler's default). Passed explicitly, since CMake reads
# the flag variables of the environment only when it first configures a folder.
flags() { (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_C_FLAGS="$(flags CPPFLAGS) $(flags CFLAGS)" -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DBUILD_TESTING=OFF -DTAVLO_BUILD_TOOLS=OFF -DTAVLO_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" --target tavlo
rm -f "$out"/tavlo_*.deb
(cd "$out" && cpack -G DEB >/dev/null)
package=$(ls "$out"/tavlo_*.deb)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
# Control-flow protection is left out of the check: Debian 12's C start files carry no IBT/SHSTK
# marks, so no program linked here can have them, whatever its own flags.
hardening-check --quiet --nocfprotection "$unpacked/usr/lib/games/tavlo/tavlo" >&2
echo "$package"
