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
# Content in two packages: the first (a menu picture) and a later habitat "cave".
fixture="$out/fixture"
rm -rf "$fixture"
mkdir -p "$fixture/Scenes" "$fixture/art/menu" "$fixture/art/cave"
echo '{"objects": []}' > "$fixture/Scenes/cave.json"
echo leaf > "$fixture/art/menu/leaf.txt"
echo pebble > "$fixture/art/cave/pebble.txt"
python3 "$root/tools/web/page/habitat_packages.py" --out "$out" --map "$fixture@/nibblet/content" --later cave >/dev/null
# A habitat whose package is listed but gone from the server.
python3 - "$out/packages.json" <<'PY'
import json, sys
listing = json.load(open(sys.argv[1]))
listing['lost'] = {'loader': 'habitat-lost.js', 'data': 'habitat-lost.data', 'bytes': 1}
json.dump(listing, open(sys.argv[1], 'w'))
PY
