// The whole Start command in the main window, on Qt's offscreen platform, against the
// engine alone on the same file: what the windows add to a scan (painting the counts,
// pumping events). The final box is answered by script. Besides the logs, files that
// are hard on a scan (a gigabyte without a header, in one line, or of NUL bytes) show the
// longest time the window went without handling its events.

#include "BenchCommon.h"
#include "forms/Windows.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>

namespace {

using namespace quorel;
using namespace quorel::bench;

// A gigabyte of one byte after a beginning.
std::filesystem::path HostileFile(const std::string& name, std::string_view beginning, char fill)
{
    return KeptFile(name, [&](const std::filesystem::path& partial) {
        std::ofstream out(partial, std::ios::binary);
        out << beginning;
        const std::string block(std::size_t(1) << 20, fill);
        for (int i = 0; i < 1000; ++i)
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
    });
}

void StartCommand(benchmark::State& state, std::filesystem::path file, std::string finalBox)
{
    test::TScriptedDialogs dialogs;
    TIotaTally tally;
    static int argc = 1;
    static char name[] = "bench_gui";
    static char* argv[] = {name, nullptr};
    TApplication application(argc, argv);
    application.SetDialogs(dialogs);
    auto [form1, form2, groups] = CreateWindows(application, tally);
    form1.show();
    form2.show();  // its lists fill as the scan goes
    form1.Edit1->setText(QString::fromStdString(file.string()));
    application.ProcessMessages();

    std::chrono::steady_clock::duration longestGap{};
    for (auto _ : state) {
        form1.Button4->click();
        longestGap = std::max(longestGap, form1.ScanHost().LongestPumpGap());
    }
    if (dialogs.shown.size() != static_cast<std::size_t>(state.iterations()) ||
        dialogs.shown.back().text.toStdString() != finalBox)
        state.SkipWithError("the scan did not end with the box expected");
    state.counters["references"] = static_cast<double>(tally.Total());
    state.counters["longest_gap_ms"] = std::chrono::duration<double, std::milli>(longestGap).count();
}

void RegisterAll()
{
    // Many distinct references against as many repeats of one, the listing window open.
    constexpr std::size_t kReferences = 300000;
    for (const auto& [name, references] : {std::pair("distinct-300000", DistinctReferences(kReferences)),
                                           std::pair("repeats-300000", RepeatedReference(kReferences))})
        benchmark::RegisterBenchmark((std::string("start/") + name).c_str(), StartCommand,
                                     ReferenceLog(name, references), "IOTA statistic is ready!")
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    for (const TLayout layout : {TLayout::RecordPerLine, TLayout::FieldPerLine}) {
        const TLogShape shape{layout, TEnding::CrLf, 1000000, 1};
        const std::string name = ShapeName(shape);
        benchmark::RegisterBenchmark(("engine/" + name).c_str(), EngineScan, LogFile(shape), nullptr)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("start/" + name).c_str(), StartCommand, LogFile(shape),
                                     "IOTA statistic is ready!")
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    const std::string noHeader = "<EOH> not found - no valid ADIF file!";
    const std::pair<std::filesystem::path, std::string> hostile[] = {
        {HostileFile("hostile-no-header", "", 'x'), noHeader},
        {HostileFile("hostile-one-line", "<EOH>\r\n", 'x'), "IOTA statistic is ready!"},
        {HostileFile("hostile-nul", "", '\0'), noHeader},
    };
    for (const auto& [file, finalBox] : hostile)
        benchmark::RegisterBenchmark(("start/" + file.stem().string()).c_str(), StartCommand, file, finalBox)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RegisterAll();
    return RunBenchmarks(argc, argv);
}
