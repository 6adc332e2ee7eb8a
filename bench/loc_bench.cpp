// Localization: sorting an index of card names by the current language's
// collation (what the index does on every language change), and upper-casing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loc/CultureRules.h"

using namespace engine;

namespace {

std::vector<std::string> Names(int n) {
  const char* stems[] = {"sova", "čáp", "chroust", "ježek", "liška", "řasa", "žába", "mravenec", "kos", "ďas"};
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(std::string(stems[i % 10]) + " " + std::to_string(i * 7919 % 1000));
  return out;
}

void BM_SortIndex(benchmark::State& state) {
  CultureRules cs("cs");
  auto names = Names(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto v = names;
    std::stable_sort(v.begin(), v.end(), [&](const std::string& a, const std::string& b) { return cs.Compare(a, b) < 0; });
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_SortIndex)->Arg(200);

void BM_ToUpper(benchmark::State& state) {
  CultureRules cs("cs");
  for (auto _ : state) benchmark::DoNotOptimize(cs.ToUpper("čeština"));
}
BENCHMARK(BM_ToUpper);

}  // namespace

BENCHMARK_MAIN();
