# The game itself for the web (sourced by build.sh): configured with emcmake against the
# sysroot's libraries, linked to nibblet.js + nibblet.wasm, with the page beside them.

# build_game BUILD_DIR OUT_DIR [CMAKE ARGS...]
build_game() {
  local build="$1" out="$2"; shift 2
  local t0; t0=$(date +%s)
  local name; name=$(basename "$build")
  emcmake cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIBBLET_WEB=ON \
    -DNIBBLET_WEB_SYSROOT="$SYSROOT" "$@" >"$LOGS/$name-configure.log" 2>&1 ||
    { tail -30 "$LOGS/$name-configure.log" >&2; echo "web: configuring the game failed" >&2; exit 1; }
  cmake --build "$build" --target nibblet -j "$JOBS" >"$LOGS/$name.log" 2>&1 ||
    { grep -m20 -A5 'error' "$LOGS/$name.log" >&2; echo "web: building the game failed ($LOGS/$name.log)" >&2; exit 1; }
  mkdir -p "$out"
  cp "$build/nibblet.js" "$build/nibblet.wasm" "$out/"
  cp "$ROOT/tools/web/shell.html" "$out/index.html"
  cp "$ROOT/tools/web/measure.html" "$ROOT/tools/web/page/load.js" "$out/"
  echo "web: game built in $(( $(date +%s) - t0 )) s ($name)"
}
