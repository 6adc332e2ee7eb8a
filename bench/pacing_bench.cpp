// Frame pacing on the real clock at 60 fps. Each iteration is one frame: 4 ms of
// work, then the pacer's wait. Counters: "pacing_cpu_ms" — CPU time the thread
// spent inside the wait per frame (budget 0.2 ms); "frame_err_max_ms" and
// "frame_err_p99_ms" — how far frame starts stray from the 16.67 ms period
// (budget 0.5 ms); "spin_window_ms" — the stretch the pacer yielded at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>
#include <vector>

#include "engine/input/FramePacer.h"

namespace {

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double ThreadCpu() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void Work(double seconds) {
  const double end = Now() + seconds;
  while (Now() < end) {
  }
}

void Pacing60(benchmark::State& state) {
  engine::FramePacer pacer({Now, [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }});
  pacer.Wait(60);
  std::vector<double> errors;
  double cpu = 0;
  for (auto _ : state) {
    Work(0.004);
    const double before = ThreadCpu();
    const double dt = pacer.Wait(60);
    cpu += ThreadCpu() - before;
    errors.push_back(std::abs(dt - 1.0 / 60));
  }
  std::sort(errors.begin(), errors.end());
  const auto n = static_cast<double>(errors.size());
  state.counters["pacing_cpu_ms"] = cpu / n * 1000;
  state.counters["frame_err_max_ms"] = errors.back() * 1000;
  state.counters["frame_err_p50_ms"] = errors[static_cast<std::size_t>(0.5 * (n - 1))] * 1000;
  state.counters["frame_err_p90_ms"] = errors[static_cast<std::size_t>(0.9 * (n - 1))] * 1000;
  state.counters["frame_err_p99_ms"] = errors[static_cast<std::size_t>(0.99 * (n - 1))] * 1000;
  state.counters["spin_window_ms"] = pacer.SpinWindow() * 1000;
}
BENCHMARK(Pacing60)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
