#pragma once

#include "ConsoleScanHost.h"
#include "LogGenerator.h"
#include "platform/Paths.h"
#include "statistic/AdifScan.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace quorel::bench {

// Where generated logs are kept: $QUOREL_BENCH_DATA, or the build's own folder.
inline std::filesystem::path DataFolder()
{
    if (const char* dir = std::getenv("QUOREL_BENCH_DATA"))
        return dir;
    return QUOREL_BENCH_DATA_DEFAULT;
}

// Generated once per shape and kept: a 1M-QSO log takes a while to write.
inline std::filesystem::path LogFile(const TLogShape& shape)
{
    const auto folder = DataFolder();
    std::filesystem::create_directories(folder);
    const auto file = folder / (ShapeName(shape) + ".adi");
    if (!std::filesystem::exists(file)) {
        const auto partial = folder / (ShapeName(shape) + ".partial");
        WriteLog(partial, shape);
        std::filesystem::rename(partial, file);
    }
    return file;
}

// The whole scan by the engine alone, with no windows: the yardstick of the others.
inline void EngineScan(benchmark::State& state, TLogShape shape)
{
    const auto file = LogFile(shape);
    TFixedQslFilter filter;
    TIotaTally tally;
    for (auto _ : state) {
        TConsoleScanHost host;
        ScanAdifFile(NativeFromPath(file), filter, tally, host);
        if (host.Failed())
            state.SkipWithError("the scan reported an error");
    }
    state.counters["references"] = static_cast<double>(tally.Total());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
}

// The body of a benchmark program's main, once its benchmarks are registered.
inline int RunBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace quorel::bench
