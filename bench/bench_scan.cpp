// Throughput of the scan and of its parts over generated logs, against a plain memchr
// line split of the same file as the floor.

#include "BenchCommon.h"
#include "chaser/GroupQsos.h"
#include "chaser/GroupTally.h"
#include "chaser/directory/Directory.h"
#include "platform/ByteSource.h"
#include "platform/LineCounter.h"
#include "platform/TextReader.h"
#include "tests/support/LogGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace quorel;
using namespace quorel::bench;

// Counts line ends chunk by chunk and keeps no line text. Only terminator bytes are counted, so a
// line that spans two chunks needs no joining, and a last line without a terminator adds nothing.
void Floor(benchmark::State& state, TLogShape shape)
{
    const auto file = LogFile(shape);
    // A CRLF log is searched for its "\n", which stands once in each line end, so a pair is not
    // counted twice. Only a log of bare CRs needs "\r".
    const char eol = shape.ending == TEnding::Cr ? '\r' : '\n';
    constexpr std::size_t kChunk = std::size_t(1) << 20;
    // Allocated once before the loop, so the timings hold no allocation of the chunk.
    const std::unique_ptr<char[]> buffer(new char[kChunk]);
    for (auto _ : state) {
        // Each iteration reads the source to its end, so the next needs a new one; opening the
        // file is part of the time measured.
        TFileByteSource source(file);
        std::size_t lines = 0;
        while (const std::size_t got = source.Read(buffer.get(), kChunk)) {
            const char* p = buffer.get();
            const char* const end = p + got;
            // Once `p` reaches `end` the length is 0 and memchr finds nothing, which ends the
            // chunk.
            while (const void* hit = std::memchr(p, eol, static_cast<std::size_t>(end - p))) {
                ++lines;
                // Steps past the byte found; without the + 1 the same line end would be found
                // again for ever.
                p = static_cast<const char*>(hit) + 1;
            }
        }
        // Makes the count count as used, so that the compiler cannot drop the loop that produced
        // it.
        benchmark::DoNotOptimize(lines);
    }
    // Bytes over all iterations, from which the library works out a rate: 10 iterations over a 3
    // MB file make 30 MB.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
}

// The counter is a temporary of the loop's body, so making it, asking for its lines and destroying
// it are all timed.
void CountLines(benchmark::State& state, TLogShape shape)
{
    const auto file = LogFile(shape);
    for (auto _ : state)
        benchmark::DoNotOptimize(TBackgroundLineCount(file).Lines());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
}

// Adds up the sizes of the parts instead of storing them, so the time is that of the reader and
// not of keeping its text.
void ReadLines(benchmark::State& state, TLogShape shape)
{
    const auto file = LogFile(shape);
    for (auto _ : state) {
        // The reader takes ownership of the source, and both are made anew because the loop below
        // runs them to the end of the file.
        TTextReader reader(std::make_unique<TFileByteSource>(file));
        std::size_t bytes = 0;
        while (!reader.Eof())
            bytes += reader.ReadLinePart().text.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
}

// The scan with the chaser's figures.
void FiguresScan(benchmark::State& state, std::filesystem::path file)
{
    // Declared here and passed by pointer so that the tally is still there for its size to be read
    // once the scan's timing is over.
    TGroupTally groups;
    EngineScan(state, file, &groups);
    state.counters["groups"] = static_cast<double>(groups.Size());
}

// The JSON is made before the loop, so parsing it and destroying the result are timed but
// inventing it is not. The counter gives the JSON's size, not a rate.
void LoadDirectory(benchmark::State& state, std::size_t groups)
{
    const std::string json = InventedDirectory(groups);
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseDirectory(json, "bench.json").Size());
    state.counters["bytes"] = static_cast<double>(json.size());
}

// The scan with an invented directory of the generated logs' 1,260 groups, each in the
// entities the logs give it, to set against FiguresScan.
void FiguresWithDirectory(benchmark::State& state, std::filesystem::path file)
{
    // Parsed before the scan, so loading is left out of the figures. It is declared ahead of the
    // tally, which is given its address, so that it is destroyed after the tally.
    const TIotaDirectory directory = ParseDirectory(InventedDirectory(1260), "bench.json");
    TGroupTally groups;
    groups.UseDirectory(&directory);
    EngineScan(state, file, &groups);
    state.counters["groups"] = static_cast<double>(groups.Size());
}

// A group's QSOs read on demand: the group with the most QSOs.
void GroupQsos(benchmark::State& state, std::filesystem::path file)
{
    TFixedQslSwitches switches;
    TIotaTally tally;
    TGroupTally groups;
    TConsoleScanHost host;
    // One scan outside the timing fills the tally, only to find out which group to ask for.
    ScanAdifFile(NativeFromPath(file), switches, tally, host, nullptr, &groups);
    const TGroup* largest = nullptr;
    // The strict comparison keeps the first of equals in sorted order, so a tie is settled by that
    // order.
    for (const TGroup* group : groups.Sorted())
        if (!largest || group->qsos > largest->qsos)
            largest = group;
    // With no group there is no reference to read by, and `largest` would be dereferenced as null
    // in the loop.
    if (!largest) {
        state.SkipWithError("the log has no group");
        return;
    }
    std::size_t qsos = 0;
    // Each iteration reads from the log file again by reference; the count reported afterwards is
    // that of the last iteration.
    for (auto _ : state)
        qsos = ReadGroupQsos(NativeFromPath(file), largest->Reference(), switches).size();
    state.counters["qsos"] = static_cast<double>(qsos);
}

// The tally alone: many distinct references against as many repeats of one.
void Tally(benchmark::State& state, std::vector<std::string> references)
{
    // The tally starts empty in each iteration. One kept across them would already hold the
    // references after the first, and the distinct case would turn into a second case of repeats.
    for (auto _ : state) {
        TIotaTally tally;
        for (const std::string& reference : references)
            tally.AddReference(TContinent::EU, reference);
        benchmark::DoNotOptimize(tally.Total());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * references.size()));
}

// Arguments are evaluated at registration, so the logs named here through LogFile and ReferenceLog
// are asked for before the command line is looked at, whichever benchmarks it then selects.
// UseRealTime bases the rates on wall-clock time, which also covers waiting and work on other
// threads.
void RegisterAll()
{
    constexpr std::size_t kReferences = 300000;
    benchmark::RegisterBenchmark("tally/distinct-300000", Tally, DistinctReferences(kReferences))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("tally/repeats-300000", Tally, RepeatedReference(kReferences))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // The same through a scan of a log of one short record per reference.
    benchmark::RegisterBenchmark("scan/distinct-300000", EngineScan,
                                 ReferenceLog("distinct-300000", DistinctReferences(kReferences)), nullptr)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("scan/repeats-300000", EngineScan,
                                 ReferenceLog("repeats-300000", RepeatedReference(kReferences)), nullptr)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // The same log as scan/distinct-300000, so the difference between the two is the cost of the
    // group tally.
    benchmark::RegisterBenchmark("figures/distinct-300000", FiguresScan,
                                 ReferenceLog("distinct-300000", DistinctReferences(kReferences)))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // 1,200 groups is the programme's list; 7,000 every reference there can be, nested
    // islands and all (about 1.5 MB of JSON).
    for (const std::size_t groups : {1200, 7000})
        benchmark::RegisterBenchmark(("directory/" + std::to_string(groups)).c_str(), LoadDirectory, groups)
            ->Unit(benchmark::kMillisecond);
    // Two layouts, three endings and these three sizes make 18 shapes, each with seven benchmarks:
    // 126 in all.
    const std::vector<std::size_t> sizes = {10000, 100000, 1000000};
    for (const TLayout layout : {TLayout::RecordPerLine, TLayout::FieldPerLine})
        for (const TEnding ending : {TEnding::CrLf, TEnding::Lf, TEnding::Cr})
            for (const std::size_t qsos : sizes) {
                const TLogShape shape{layout, ending, qsos, 1};
                // The shape's name is the shared end of the seven names, so results for one log
                // can be matched or filtered by it.
                const std::string name = ShapeName(shape);
                benchmark::RegisterBenchmark(("floor/" + name).c_str(), Floor, shape)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
                benchmark::RegisterBenchmark(("count/" + name).c_str(), CountLines, shape)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
                benchmark::RegisterBenchmark(("read/" + name).c_str(), ReadLines, shape)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
                // The null stands where FiguresScan passes a group tally: this is the scan without
                // the figures.
                benchmark::RegisterBenchmark(("scan/" + name).c_str(), EngineScan, LogFile(shape), nullptr)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
                benchmark::RegisterBenchmark(("figures-directory/" + name).c_str(), FiguresWithDirectory,
                                             LogFile(shape))
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
                benchmark::RegisterBenchmark(("figures/" + name).c_str(), FiguresScan, LogFile(shape))
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
                benchmark::RegisterBenchmark(("groupqsos/" + name).c_str(), GroupQsos, LogFile(shape))
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
}

}  // namespace

// Registration must come first, since RunBenchmarks can run only what is registered by then.
int main(int argc, char** argv)
{
    RegisterAll();
    return RunBenchmarks(argc, argv);
}
