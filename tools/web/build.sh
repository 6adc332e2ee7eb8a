#!/usr/bin/env bash
# Builds the game as a static web page in build/web/ (index.html, nibblet.js,
# nibblet.wasm and the content packages), from Debian's packages only.
#
# Debian's emscripten compiles everything. Each library the game needs is built from
# its Debian source package, fetched with apt-get source through a private apt
# configuration in build/web/apt/ (its deb-src entries are derived from the machine's
# own apt sources, which stay untouched). Each library is built once into
# build/web/deps/<name>-<version>/ and installed into the shared prefix
# build/web/sysroot/; a stamp file there rebuilds it only when its Debian version
# changes. Then the game is configured with emcmake (NIBBLET_WEB=ON) and linked.
#
# usage: tools/web/build.sh [-j N] [--asyncify]
#   -j N        parallel jobs (default 6)
#   --asyncify  also build the page with the blocking frame loop under Asyncify, in
#               build/web/asyncify/ (sharing the content packages), to compare the two loops
# Serve the result with: python3 -m http.server -d build/web
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
WEB="$ROOT/build/web"
JOBS=6
ASYNCIFY=0
while [ $# -gt 0 ]; do
  case "$1" in
    -j) JOBS="$2"; shift 2 ;;
    -j*) JOBS="${1#-j}"; shift ;;
    --asyncify) ASYNCIFY=1; shift ;;
    *) echo "usage: $0 [-j N] [--asyncify]" >&2; exit 2 ;;
  esac
done

"$ROOT/tools/bootstrap.sh" web

# Debian's emscripten runs its JavaScript passes on node with Debian's node modules
# (acorn); a node installed from elsewhere does not look in Debian's folder by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

SYSROOT="$WEB/sysroot"
DEPS="$WEB/deps"
SRC="$WEB/src"
LOGS="$WEB/logs"
mkdir -p "$SYSROOT" "$DEPS" "$SRC" "$LOGS"
START=$(date +%s)

source "$ROOT/tools/web/apt.sh"
source "$ROOT/tools/web/libraries.sh"

web_apt_prepare
build_libraries
source "$ROOT/tools/web/game.sh"
source "$ROOT/tools/web/package.sh"
build_game "$WEB/game" "$WEB"
bake_content
package_content
if [ "$ASYNCIFY" = 1 ]; then
  build_game "$WEB/game-asyncify" "$WEB/asyncify" -DNIBBLET_WEB_ASYNCIFY=ON
  (cd "$WEB/asyncify" && ln -sf ../*.data ../*.data.js .)
fi

echo "web: done in $(( $(date +%s) - START )) s — serve it with: python3 -m http.server -d build/web"
