#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
# Makes a Release build in build-package/ with Debian's build flags and the Debian package of it,
# checks the packaged program's hardening, the package with lintian and the installed desktop entry
# and metadata with their validators; prints the package's path on its last line. CMake options
# given are passed on, e.g. package.sh -DTAVLO_WERROR=ON.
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
  -DBUILD_TESTING=OFF -DTAVLO_BUILD_TOOLS=OFF -DTAVLO_BUILD_BENCH=OFF "$@" >/dev/null
# Everything installed is built, the manual page made by a program of its own included. The build's
# report goes to stderr: stdout carries the package's path alone.
cmake --build "$out" >&2
rm -f "$out"/tavlo_*.deb
(cd "$out" && cpack -G DEB >/dev/null)
package=$(ls "$out"/tavlo_*.deb)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
# Control-flow protection is left out of the check: Debian 12's C start files carry no IBT/SHSTK
# marks, so no program linked here can have them, whatever its own flags.
hardening-check --quiet --nocfprotection "$unpacked/usr/lib/games/tavlo/tavlo" >&2
lintian --fail-on error,warning --tag-display-limit 0 "$package" >&2
# The installed desktop entry and metadata as a desktop and a software centre read them. Two
# pedantic hints remain: the id's capital letter, which is the desktop id's, and <developer>, which
# Debian 12's validator (AppStream 0.16) predates; neither fails the check.
desktop-file-validate "$unpacked/usr/share/applications/org.tavlo.Tavlo.desktop" >&2
appstreamcli validate --pedantic --no-net "$unpacked/usr/share/metainfo/org.tavlo.Tavlo.metainfo.xml" >&2
echo "$package"
