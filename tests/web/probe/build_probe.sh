#!/usr/bin/env bash
# Builds the store probe page into OUT (default build/web-probe) with emcc: the engine's
# settings store and log, the web runtime and the page automation, no SDL and no game.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=${1:-$root/build/web-probe}
mkdir -p "$out/include"
# Only the JSON library's headers from the system: the rest of /usr/include is not for wasm.
ln -sfn /usr/include/nlohmann "$out/include/nlohmann"
command -v emcc >/dev/null || { echo "emcc not found (Debian package emscripten)" >&2; exit 1; }
emcc -std=c++20 -O1 -I"$root" -I"$out/include" \
  "$root/tests/web/probe/store_probe.cc" "$root/engine/data/SettingsStore.cpp" \
  "$root/engine/data/StoreFileOps.cpp" "$root/engine/core/Log.cpp" "$root/engine/core/Object.cpp" \
  -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0 -sMINIFY_HTML=0 -sALLOW_MEMORY_GROWTH=1 \
  --pre-js "$root/engine/platform/web/WebRuntime.js" --pre-js "$root/tools/web/page/PageAutomation.js" \
  --shell-file "$root/tools/web/shell.html" -o "$out/index.html"
