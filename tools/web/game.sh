# The game itself for the web (sourced by build.sh): configured with emcmake against the
# sysroot's libraries, linked to nibblet.js + nibblet.wasm, then the page and its content.
GAME_BUILD="$WEB/game"

build_game() {
  local t0; t0=$(date +%s)
  emcmake cmake -S "$ROOT" -B "$GAME_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIBBLET_WEB=ON \
    -DNIBBLET_WEB_SYSROOT="$SYSROOT" ${NIBBLET_WEB_CMAKE_ARGS:-} >"$LOGS/game-configure.log" 2>&1 ||
    { tail -30 "$LOGS/game-configure.log" >&2; echo "web: configuring the game failed" >&2; exit 1; }
  cmake --build "$GAME_BUILD" --target nibblet -j "$JOBS" >"$LOGS/game.log" 2>&1 ||
    { grep -m20 -A5 'error' "$LOGS/game.log" >&2; echo "web: building the game failed ($LOGS/game.log)" >&2; exit 1; }
  cp "$GAME_BUILD/nibblet.js" "$GAME_BUILD/nibblet.wasm" "$WEB/"
  local page="$ROOT/tools/web/shell.html"
  [ -f "$page" ] || page="$ROOT/tools/web/basic.html"
  cp "$page" "$WEB/index.html"
  echo "web: game built in $(( $(date +%s) - t0 )) s"
}
