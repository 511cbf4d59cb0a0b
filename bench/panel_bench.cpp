// The panel's frame cost on linux32, with Google Benchmark: one frame of
// every module and of the whole panel, with the sound library present and
// absent, and the failed library searches an absent library costs.
//
// `panel_bench --frames <present|absent> <n>` instead runs n panel frames in
// measured_frames() and exits, for callgrind's --toggle-collect.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <string.h>

#include "kernel_standin.h"
#include "panel.h"

namespace sl = host::sound_library;

namespace {

std::unique_ptr<bench::panel> shown;
sl::variant shown_variant = sl::full;

// The panel with the library as `v` makes it; an absent library needs the
// modules that held it gone first.
bench::panel& panel_with(sl::variant v) {
  if (shown == nullptr || shown_variant != v) {
    shown.reset();
    sl::force_unload();
    standin_reset();
    shown = std::make_unique<bench::panel>(v);
    shown_variant = v;
  }
  return *shown;
}

void frames(benchmark::State& state, sl::variant v, long module) {
  bench::panel& p = panel_with(v);
  standin_counts before = standin_get_counts();
  for (auto _ : state) {
    if (module < 0) p.frame();
    else p.frame(static_cast<size_t>(module));
    bench::clear_logs();
  }
  standin_counts after = standin_get_counts();
  double modules = module < 0 ? static_cast<double>(p.size()) : 1.0;
  auto per_module_frame = [&](int32_t a, int32_t b) {
    return benchmark::Counter(static_cast<double>(b - a) / modules, benchmark::Counter::kAvgIterations);
  };
  state.counters["GetModuleHandleA_misses"] = per_module_frame(before.handle_misses, after.handle_misses);
  state.counters["LoadLibraryA_misses"] = per_module_frame(before.load_misses, after.load_misses);
}

__attribute__((noinline)) void measured_frames(bench::panel& p, long n) {
  for (long i = 0; i < n; ++i) {
    p.frame();
    bench::clear_logs();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "--frames") == 0) {
    bench::panel& p = panel_with(strcmp(argv[2], "absent") == 0 ? sl::absent : sl::full);
    p.frame();  // lazy binding and first-touch costs stay out of the count
    measured_frames(p, atol(argv[3]));
    shown.reset();
    return 0;
  }

  // Registered in run order: every present frame before every absent one,
  // so the panel is loaded twice only.
  std::vector<host::module_entry> modules = host::built_modules();
  for (auto [variant, label] : {std::pair{sl::full, "present"}, std::pair{sl::absent, "absent"}}) {
    sl::variant v = variant;
    benchmark::RegisterBenchmark((std::string("frame/") + label + "/panel").c_str(),
                                 [v](benchmark::State& s) { frames(s, v, -1); });
    for (size_t i = 0; i < modules.size(); ++i)
      benchmark::RegisterBenchmark((std::string("frame/") + label + "/" + modules[i].label).c_str(),
                                   [v, i](benchmark::State& s) { frames(s, v, static_cast<long>(i)); });
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  shown.reset();
  return 0;
}
