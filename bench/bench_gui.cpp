// The whole Start command in the main window, on Qt's offscreen platform, against the
// engine alone on the same file: what the windows add to a scan (painting the counts,
// pumping events). The final box is answered by script.

#include "../tests/gui/ScriptedDialogs.h"
#include "BenchCommon.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace quorel;
using namespace quorel::bench;

void StartCommand(benchmark::State& state, TLogShape shape)
{
    const auto file = LogFile(shape);
    testing::TScriptedDialogs dialogs;
    TIotaTally tally;
    static int argc = 1;
    static char name[] = "bench_gui";
    static char* argv[] = {name, nullptr};
    TApplication application(argc, argv);
    application.SetDialogs(dialogs);
    auto& form1 = application.CreateForm<TForm1>(tally);
    auto& form2 = application.CreateForm<TForm2>(tally, *form1.Edit1);
    form1.SetListingWindow(form2);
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
        dialogs.shown.back().text != "IOTA statistic is ready!")
        state.SkipWithError("the scan did not report that it was ready");
    state.counters["references"] = static_cast<double>(tally.Total());
    state.counters["longest_gap_ms"] = std::chrono::duration<double, std::milli>(longestGap).count();
}

void RegisterAll()
{
    for (const TLayout layout : {TLayout::RecordPerLine, TLayout::FieldPerLine}) {
        const TLogShape shape{layout, TEnding::CrLf, 1000000, 1};
        const std::string name = ShapeName(shape);
        benchmark::RegisterBenchmark(("engine/" + name).c_str(), EngineScan, shape)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("start/" + name).c_str(), StartCommand, shape)->Unit(benchmark::kMillisecond);
    }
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
