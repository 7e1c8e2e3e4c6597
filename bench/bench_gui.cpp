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

void StartCommand(benchmark::State& state, std::filesystem::path file, std::string finalBox, bool groups)
{
    test::TScriptedDialogs dialogs;
    TScanResults results;
    static int argc = 1;
    static char name[] = "bench_gui";
    static char* argv[] = {name, nullptr};
    TApplication application(argc, argv);
    application.SetDialogs(dialogs);
    auto [form1, form2, groupsForm] = CreateWindows(application, results);
    if (!groups) {  // the counts alone, as before the Groups window
        form1.scan = [](const std::string& path, const TQslSwitches& switches, TIotaTally& tally, TQtScanHost& host,
                        TRecordSink&) { ScanAdifFile(path, switches, tally, host, &host); };
    }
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
    state.counters["references"] = static_cast<double>(results.Tally().Total());
    state.counters["longest_gap_ms"] = std::chrono::duration<double, std::milli>(longestGap).count();
}

// The longest of the steps timed: a window that answers in 10 ms on average may still
// freeze for seconds at one key.
class TLongestStep {
public:
    class TStep {
    public:
        explicit TStep(TLongestStep& longest) : longest_(longest) {}
        ~TStep() { longest_.longest_ = std::max(longest_.longest_, std::chrono::steady_clock::now() - start_); }

    private:
        TLongestStep& longest_;
        std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    };
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(longest_).count(); }

private:
    std::chrono::steady_clock::duration longest_{};
};

// The windows after one Start on `file`, the Groups window shown.
struct TScannedWindows {
    test::TScriptedDialogs dialogs;
    TScanResults results;
    TApplication application;
    TWindows windows;

    explicit TScannedWindows(const std::filesystem::path& file)
        : application(Argc(), Argv()), windows(Made(application, dialogs, results))
    {
        windows.main.Edit1->setText(QString::fromStdString(file.string()));
        windows.main.Button4->click();
        windows.groups.ShowGroup({});
        application.ProcessMessages();
    }

private:
    static int& Argc()
    {
        static int argc = 1;
        return argc;
    }
    static char** Argv()
    {
        static char name[] = "bench_gui";
        static char* argv[] = {name, nullptr};
        return argv;
    }
    static TWindows Made(TApplication& application, test::TScriptedDialogs& dialogs, TScanResults& results)
    {
        application.SetDialogs(dialogs);
        return CreateWindows(application, results);
    }
};

// The Groups window filled from what the scan gathered, and painted: what follows the
// end of every scan.
void GroupsFill(benchmark::State& state, std::filesystem::path file)
{
    TScannedWindows scanned(file);
    TGroupsForm& groups = scanned.windows.groups;
    const TFixedQslSwitches switches;
    for (auto _ : state) {
        state.PauseTiming();
        scanned.results.BeginScan(file.string());
        scanned.application.ProcessMessages();
        state.ResumeTiming();
        scanned.results.ScanEnded(switches);
        scanned.application.ProcessMessages();
    }
    state.counters["groups"] = static_cast<double>(groups.GroupTable->model()->rowCount());
}

// A click on each column's header in turn, and the table painted.
void GroupsSort(benchmark::State& state, std::filesystem::path file)
{
    TScannedWindows scanned(file);
    QTableView& table = *scanned.windows.groups.GroupTable;
    int column = 0;
    TLongestStep longest;
    for (auto _ : state) {
        const TLongestStep::TStep step(longest);
        table.sortByColumn(column, column % 2 == 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
        scanned.application.ProcessMessages();
        column = (column + 1) % table.model()->columnCount();
    }
    state.counters["groups"] = static_cast<double>(table.model()->rowCount());
    state.counters["longest_ms"] = longest.Milliseconds();
}

// A text typed into the find box letter by letter, then cleared; and a figure of the
// summary clicked.
void GroupsFilter(benchmark::State& state, std::filesystem::path file)
{
    TScannedWindows scanned(file);
    TGroupsForm& groups = scanned.windows.groups;
    const QString typed = QStringLiteral("EU-12");
    int step = 0;
    TLongestStep longest;
    for (auto _ : state) {
        const TLongestStep::TStep timed(longest);
        if (step <= typed.size())
            groups.FindEdit->setText(typed.left(step));
        else
            groups.Summary->cellClicked(step % 8, step % 4);
        scanned.application.ProcessMessages();
        step = (step + 1) % (typed.size() + 9);
    }
    state.counters["groups"] = static_cast<double>(groups.GroupTable->model()->rowCount());
    state.counters["longest_ms"] = longest.Milliseconds();
}

// The Progress tab shown, the bands chosen in turn: each time the summary, the groups
// listed and the tab's ladder, chart and years are filled again and painted.
void GroupsProgress(benchmark::State& state, std::filesystem::path file)
{
    TScannedWindows scanned(file);
    TGroupsForm& groups = scanned.windows.groups;
    groups.Tabs->setCurrentIndex(2);
    scanned.application.ProcessMessages();
    int step = 0;
    TLongestStep longest;
    for (auto _ : state) {
        const TLongestStep::TStep timed(longest);
        groups.BandsBox->setCurrentIndex(++step % groups.BandsBox->count());
        scanned.application.ProcessMessages();
    }
    state.counters["rungs"] = static_cast<double>(groups.ProgressPage->LadderTable->model()->rowCount());
    state.counters["years"] = static_cast<double>(groups.ProgressPage->YearTable->model()->rowCount());
    state.counters["longest_ms"] = longest.Milliseconds();
}

void RegisterAll()
{
    // The chaser's window over a long log's 1,260 groups.
    const TLogShape longLog{TLayout::RecordPerLine, TEnding::CrLf, 1000000, 1};
    const std::pair<const char*, void (*)(benchmark::State&, std::filesystem::path)> groupBenchmarks[] = {
        {"groups/fill/", GroupsFill},
        {"groups/sort/", GroupsSort},
        {"groups/filter/", GroupsFilter},
        {"groups/progress/", GroupsProgress}};
    // And over a log of junk's 300,000 groups, the most a window may be asked to hold.
    const std::filesystem::path junk = ReferenceLog("distinct-300000", DistinctReferences(300000));
    for (const auto& [name, function] : groupBenchmarks) {
        for (const auto& [logName, file] :
             {std::pair(ShapeName(longLog), LogFile(longLog)), std::pair(std::string("distinct-300000"), junk)})
            benchmark::RegisterBenchmark((name + logName).c_str(), function, file)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    }

    // Many distinct references against as many repeats of one, the listing window open.
    constexpr std::size_t kReferences = 300000;
    for (const auto& [name, references] : {std::pair("distinct-300000", DistinctReferences(kReferences)),
                                           std::pair("repeats-300000", RepeatedReference(kReferences))})
        benchmark::RegisterBenchmark((std::string("start/") + name).c_str(), StartCommand,
                                     ReferenceLog(name, references), "IOTA statistic is ready!", true)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    for (const TLayout layout : {TLayout::RecordPerLine, TLayout::FieldPerLine}) {
        const TLogShape shape{layout, TEnding::CrLf, 1000000, 1};
        const std::string name = ShapeName(shape);
        benchmark::RegisterBenchmark(("engine/" + name).c_str(), EngineScan, LogFile(shape), nullptr)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("start/" + name).c_str(), StartCommand, LogFile(shape),
                                     "IOTA statistic is ready!", true)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("start-counts-only/" + name).c_str(), StartCommand, LogFile(shape),
                                     "IOTA statistic is ready!", false)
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
        benchmark::RegisterBenchmark(("start/" + file.stem().string()).c_str(), StartCommand, file, finalBox, true)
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
