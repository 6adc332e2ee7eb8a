#!/usr/bin/env bash
# Frame times of the built page in headless Chromium at 1280x720, read from the console of
# tools/web/measure.html. Serves build/web on 127.0.0.1 for the run.
# usage: tools/web/measure.sh [raf|asyncify] [SCENE] [SECONDS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
loop="${1:-raf}" scene="${2:-forest}" seconds="${3:-10}"
dir="$ROOT/build/web"
[ "$loop" = asyncify ] && dir="$ROOT/build/web/asyncify"
[ -f "$dir/measure.html" ] || { echo "measure: build the page first (tools/web/build.sh${loop/raf/})" >&2; exit 2; }
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 -d "$dir" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
sleep 0.5
log=$(mktemp)
profile=$(mktemp -d)
timeout $(( seconds + 25 )) chromium --headless=new --no-sandbox --enable-unsafe-swiftshader \
  --user-data-dir="$profile" --window-size=1280,720 --enable-logging=stderr --v=0 \
  --no-first-run --disable-background-networking --disable-component-update --disable-sync --no-pings \
  --host-resolver-rules='MAP * ~NOTFOUND, EXCLUDE 127.0.0.1' \
  --remote-debugging-port=0 "http://127.0.0.1:$port/measure.html?loop=$loop&scene=$scene&seconds=$seconds" \
  >"$log" 2>&1 || true
grep -o 'measure: .*' "$log" | sed 's/", source.*//' || { echo "measure: no result; the console said:" >&2; grep CONSOLE "$log" | tail -20 >&2; exit 1; }
rm -rf "$log" "$profile"
