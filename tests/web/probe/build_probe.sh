#!/usr/bin/env bash
# Builds the store probe page into OUT (default build/web-probe) the way tools/web/build.sh
# builds the game's: the program (the engine's settings store and log, no SDL, no game) linked
# with the web runtime and the page automation, the game's own page as index.html, and the
# content in packages (a first one with a menu picture, a later habitat "cave").
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=${1:-$root/build/web-probe}
mkdir -p "$out/include"
out=$(cd "$out" && pwd)
command -v emcc >/dev/null || { echo "emcc not found (Debian package emscripten)" >&2; exit 1; }
# Only the JSON library's headers from the system: the rest of /usr/include is not for wasm.
ln -sfn /usr/include/nlohmann "$out/include/nlohmann"
emcc -std=c++20 -O1 -I"$root" -I"$out/include" \
  "$root/tests/web/probe/store_probe.cc" "$root/engine/data/SettingsStore.cpp" \
  "$root/engine/data/StoreFileOps.cpp" "$root/engine/core/Log.cpp" "$root/engine/core/Object.cpp" \
  -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0 -sALLOW_MEMORY_GROWTH=1 \
  --pre-js "$root/engine/platform/web/WebRuntime.js" --pre-js "$root/tools/web/page/PageAutomation.js" \
  -o "$out/nibblet.js"
cp "$root/tools/web/shell.html" "$out/index.html"
cp "$root/tools/web/page/load.js" "$out/"

stage="$out/stage"
rm -rf "$stage" && mkdir -p "$stage/nibblet/Scenes" "$stage/nibblet/art/menu" "$stage/nibblet/art/cave"
echo '{"objects": []}' > "$stage/nibblet/Scenes/cave.json"
echo leaf > "$stage/nibblet/art/menu/leaf.txt"
echo pebble > "$stage/nibblet/art/cave/pebble.txt"
mkdir -p "$stage/voice-en/Voice/en" && echo hello > "$stage/voice-en/Voice/en/hello.txt"
python3 "$root/tools/web/page/split_habitats.py" --stage "$stage" --later cave --out "$out" >/dev/null
for dir in "$stage"/*; do
  name=$(basename "$dir")
  (cd "$out" && python3 /usr/share/emscripten/tools/file_packager.py "$name.data" \
     --preload "$dir@/nibblet/content" --js-output="$name.data.js" --no-node >/dev/null 2>&1)
done
# A habitat whose package is listed but gone from the server.
python3 - "$out/packages.json" <<'PY'
import json, sys
listing = json.load(open(sys.argv[1]))
listing['lost'] = {'loader': 'habitat-lost.data.js', 'data': 'habitat-lost.data', 'files': 1}
json.dump(listing, open(sys.argv[1], 'w'))
PY
