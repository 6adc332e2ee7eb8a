// Spline iterator: advancing and reading a position on paths of growing size
// (the cost should grow with log of the segment count), and building the table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/spline/SplineIterator.h"

using namespace engine;

namespace {

std::shared_ptr<const Spline> Wave(int segments, WrapMode mode) {
  std::vector<BezierPoint> pts;
  for (int i = 0; i <= segments; ++i)
    pts.push_back({{static_cast<float>(i), std::sin(static_cast<float>(i)), 0}, {-0.3f, 0.2f, 0}, {0.3f, -0.2f, 0}});
  return std::make_shared<const Spline>(std::move(pts), mode);
}

void BM_AdvanceAndPosition(benchmark::State& state) {
  SplineIterator it(Wave(static_cast<int>(state.range(0)), WrapMode::PingPong));
  for (auto _ : state) {
    it.Advance(0.173f);
    benchmark::DoNotOptimize(it.GetPosition());
    benchmark::DoNotOptimize(it.GetOffsetPercent());
  }
}
BENCHMARK(BM_AdvanceAndPosition)->RangeMultiplier(16)->Range(4, 4096);

void BM_Normal(benchmark::State& state) {
  SplineIterator it(Wave(static_cast<int>(state.range(0)), WrapMode::Repeat));
  for (auto _ : state) {
    it.Advance(0.173f);
    benchmark::DoNotOptimize(it.GetNormal());
  }
}
BENCHMARK(BM_Normal)->Arg(16)->Arg(4096);

void BM_BuildTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Wave(static_cast<int>(state.range(0)), WrapMode::Once));
}
BENCHMARK(BM_BuildTable)->Arg(16)->Arg(256);

}  // namespace

BENCHMARK_MAIN();
