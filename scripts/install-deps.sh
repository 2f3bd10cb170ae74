#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
# The one list of Debian packages Tavlo needs, in groups. Installs only what is missing, quietly.
#   install-deps.sh            building and playing the game
#   install-deps.sh --test     and building and running every test
#   install-deps.sh --bench    and the peer game and the counters (perf, callgrind) the benchmark uses
#   install-deps.sh --package  and making and checking the Debian package
# Groups combine: install-deps.sh --test --package.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland libxcb1-dev libxcb-shape0-dev
  libjpeg-dev
  # Headers only: the Ogg Vorbis libraries, libpulse and libasound are loaded at run time.
  libogg-dev libvorbis-dev libogg0 libvorbis0a libvorbisfile3 libvorbisenc2
  libpulse-dev libasound2-dev libpulse0 libasound2
  fonts-liberation2 fonts-dejavu-core
  # The catalogues (po/): msgfmt builds them and merges the desktop entry and the metadata, whose
  # translation rules come with appstream; Qt's own words and the launcher's in the player's language.
  gettext appstream qt6-translations-l10n gettext-base
)
test_packages=(
  clang-format
  # The locale sources the tests make cs_CZ, de_DE and en_US from (tests/support/LocaleEnvironment).
  locales
  # Every file's copyright and licence, checked by scripts/test.sh.
  reuse
  googletest libgtest-dev
  libx11-dev libxext-dev xvfb openbox xdotool
  weston xwayland
  # KDE's window manager on X11, as Plasma runs it (tests/kwin).
  kwin-x11
  clang libclang-rt-14-dev
  desktop-file-utils appstream
  # What a screen reader needs of a desktop, and a listener in its place (tests/x11/ScreenReaderTest).
  dbus-daemon dbus-session-bus-common libglib2.0-bin at-spi2-core python3-pyatspi
  # The sound tests' own server, with a null sink whose monitor they record (parec, pactl).
  pulseaudio pulseaudio-utils
)
# PipeWire with its PulseAudio service, run beside PulseAudio on a private socket and session bus;
# the windows' own session bus with the accessibility bus's launcher, as on a desktop.
bench_packages=(gnome-taquin linux-perf valgrind pipewire pipewire-pulse wireplumber dbus-daemon
  dbus-session-bus-common libglib2.0-bin at-spi2-core)
# hardening-check is in devscripts.
package_packages=(dpkg-dev file lintian devscripts desktop-file-utils appstream)

for group in "$@"; do
  case $group in
    --test) packages+=("${test_packages[@]}") ;;
    --bench) packages+=("${bench_packages[@]}") ;;
    --package) packages+=("${package_packages[@]}") ;;
    *) echo "usage: install-deps.sh [--test] [--bench] [--package]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]} (run as root to install them)" >&2
  exit 1
fi
echo "install-deps: installing ${missing[*]}"
# apt's chatter is shown only when something fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
export DEBIAN_FRONTEND=noninteractive
if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
