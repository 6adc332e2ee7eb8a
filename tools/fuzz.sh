#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset, clang with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each for SECONDS on its seed corpus
# in tests/fuzz/<target>/. Inputs the fuzzer finds interesting collect in
# build/fuzz/corpus/<target>/ (kept between runs); an input that crashes, leaks
# or runs over a second is saved to build/fuzz/findings/ and fails the run.
#   tools/fuzz.sh SECONDS [TARGET...]     (default: every target)
#   FUZZ_JOBS=N   builds with N jobs (default: one per core)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: tools/fuzz.sh SECONDS [TARGET...]}
shift
bash tools/bootstrap.sh fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in tests/fuzz/*/; do targets+=("$(basename "$d")"); done
fi

echo "== fuzz: configure, build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-$(nproc)}"

out=build/fuzz
mkdir -p "$out/findings"
passed=0
failed=0
for t in "${targets[@]}"; do
  corpus="$out/corpus/$t"
  mkdir -p "$corpus"
  log="$out/fuzz_$t.log"
  echo "== fuzz $t: ${seconds} s"
  # -timeout=1: any input taking over a second is a finding; leaks are checked (ASan's default).
  if SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp" \
      "$out/fuzz/fuzz_$t" -max_total_time="$seconds" \
      -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/findings/$t-" \
      "$corpus" "tests/fuzz/$t" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    rate=$(grep -o 'exec/s: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo 0)
    echo "fuzz $t: $runs runs, $rate exec/s, no finding"
    passed=$((passed + 1))
  else
    echo "fuzz $t: FAILED (log $log, inputs in $out/findings/):"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -20 || true
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
