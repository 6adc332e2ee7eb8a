#!/usr/bin/env bash
# Sets up this machine (Debian packages), builds Nibblet and runs every test:
# the debug build, then the AddressSanitizer + UndefinedBehaviorSanitizer build.
# ./test.sh debug   runs only one of them.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/bootstrap.sh
presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(debug asan)
for p in "${presets[@]}"; do
  echo "== $p: configure, build, test"
  cmake --preset "$p" -DNIBBLET_WERROR=ON >/dev/null
  cmake --build --preset "$p"
  ctest --preset "$p"
done
