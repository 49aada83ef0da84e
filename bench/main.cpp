// tarn-bench: takes Google Benchmark's options. docs/performance.md says what it measures.
#include "bench.h"

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == std::string_view("--probe")) return tarn::bench::RunProbe(argv[2]);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
