#pragma once

#include "platform/Paths.h"
#include "statistic/AdifScan.h"
#include "statistic/ConsoleScanHost.h"
#include "tests/support/LogGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quorel::bench {

// Where generated logs are kept: $QUOREL_BENCH_DATA, or the build's own folder.
inline std::filesystem::path DataFolder()
{
    if (const char* dir = std::getenv("QUOREL_BENCH_DATA"))
        return dir;
    return QUOREL_BENCH_DATA_DEFAULT;
}

// "<name>.adi" in the data folder, written once by `write` and kept: a 1M-QSO log takes
// a while to write. A run stopped while writing leaves only a ".partial" file behind.
template <class Write>
std::filesystem::path KeptFile(const std::string& name, Write&& write)
{
    const auto folder = DataFolder();
    const auto file = folder / (name + ".adi");
    if (!std::filesystem::exists(file)) {
        std::filesystem::create_directories(folder);
        const auto partial = folder / (name + ".partial");
        write(partial);
        std::filesystem::rename(partial, file);
    }
    return file;
}

inline std::filesystem::path LogFile(const TLogShape& shape)
{
    return KeptFile(ShapeName(shape), [&](const std::filesystem::path& partial) { WriteLog(partial, shape); });
}

// The whole scan by the engine alone, with no windows: the yardstick of the others.
// With a sink, the chaser's figures are gathered on the way.
inline void EngineScan(benchmark::State& state, std::filesystem::path file, TRecordSink* sink = nullptr)
{
    TFixedQslSwitches switches;
    TIotaTally tally;
    for (auto _ : state) {
        TConsoleScanHost host;
        ScanAdifFile(NativeFromPath(file), switches, tally, host, nullptr, sink);
        if (host.Failed())
            state.SkipWithError("the scan reported an error");
    }
    state.counters["references"] = static_cast<double>(tally.Total());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
}

// Many distinct European references in no order, as a log of junk may hold them: the
// four characters after "EU" run through 2^24 values in a scrambled order.
inline std::vector<std::string> DistinctReferences(std::size_t count)
{
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
    std::vector<std::string> references;
    references.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t n = (i * 2654435761u) & 0xffffff;  // odd factor: a bijection on 24 bits
        references.push_back(
            "EU" + std::string{kDigits[n >> 18], kDigits[(n >> 12) & 63], kDigits[(n >> 6) & 63], kDigits[n & 63]});
    }
    return references;
}

// The same count of one reference, again and again.
inline std::vector<std::string> RepeatedReference(std::size_t count)
{
    return std::vector<std::string>(count, "EU-005");
}

// A log of one short confirmed record per reference, written once and kept.
inline std::filesystem::path ReferenceLog(const std::string& name, const std::vector<std::string>& references)
{
    return KeptFile(name, [&](const std::filesystem::path& partial) {
        std::ofstream out(partial, std::ios::binary);
        out << "<EOH>\r\n";
        for (const std::string& reference : references)
            out << "<QSL_RCVD:1>Y<IOTA:6>" << reference << "<EOR>\r\n";
    });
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
