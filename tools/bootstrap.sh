#!/usr/bin/env bash
# Installs the Debian packages Nibblet needs to build, test and run.
# Does nothing when every package is already present.
# tools/bootstrap.sh fuzz   also installs what the fuzz preset needs.
# tools/bootstrap.sh web    also installs what tools/web/build.sh needs.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config git
  # engine libraries
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libbox2d-dev libpugixml-dev
  nlohmann-json3-dev libicu-dev libcli11-dev libvorbis-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the e2e that checks the game opens no network socket
  strace
  # measuring the windowed game on a machine without a display or graphics card
  xvfb xauth
  # content pipeline (sox also encodes Ogg Vorbis; fluidsynth and the General MIDI
  # soundfont play the music scores; espeak-ng speaks the cards in every language)
  librsvg2-bin sox espeak-ng fluidsynth fluid-soundfont-gm
  # tools/colour_check: simulated colour-blind views of screenshots
  imagemagick
  # fonts for Latin, Cyrillic and CJK text
  fonts-dejavu-core fonts-noto-cjk
  # the display typeface (Latin and Cyrillic) and the Cyrillic serif of the menus
  fonts-comfortaa fonts-paratype
  # printable card sheets: cairo's PDF surface, and poppler to read the sheets back in tests
  libcairo2-dev poppler-utils
)
# The fuzz preset: clang and its runtimes (libFuzzer, AddressSanitizer, UBSan).
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
if [ "${1:-}" = "fuzz" ]; then PACKAGES+=("${FUZZ_PACKAGES[@]}"); fi
# The web build: Debian's emscripten (clang, binaryen, node), dpkg-dev to unpack the
# libraries' source packages, brotli to measure the page's download, chromium to look at it,
# fonttools to cut the CJK fonts down to the characters the game shows.
WEB_PACKAGES=(emscripten dpkg-dev brotli chromium python3-fonttools)
if [ "${1:-}" = "web" ]; then PACKAGES+=("${WEB_PACKAGES[@]}"); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "bootstrap: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "bootstrap: done"
