#!/usr/bin/env bash
# Sets up this machine (Debian packages), builds Nibblet and starts the game.
# Extra arguments go to the game, e.g. ./run.sh --fullscreen
set -euo pipefail
cd "$(dirname "$0")"
bash tools/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/nibblet "$@"
