/*
 * Checks that TQtScanHost lets queued events run no sooner than its pump interval allows, and that
 * its progress bar keeps to its range for any line count tried here.
 */
#include "GuiFixture.h"
#include "forms/QtScanHost.h"

#include <QProgressBar>
#include <QPushButton>

#include <chrono>

namespace quorel::test {
namespace {

class ScanHost : public GuiTest {};

TEST_F(ScanHost, TheScanHostPumpsOnlyOnceItsIntervalHasPassed)
{
    // This comes before the widgets, as Qt aborts when a QWidget is built without a QApplication.
    StartProgram();
    QProgressBar bar;
    QPushButton details;
    TQtScanHost host(*app, bar, details);
    host.SetPumpInterval(std::chrono::hours(1));
    host.BeginScan();
    bool handled = false;
    Later(&bar, [&] { handled = true; });
    for (int line = 0; line < 100000; ++line)
        host.ProcessMessages(0);
    EXPECT_FALSE(handled);
    // A zero interval has passed at once, so the very next call must deliver the queued handler.
    host.SetPumpInterval({});
    host.ProcessMessages(0);
    EXPECT_TRUE(handled);
}

TEST_F(ScanHost, TheProgressPositionStaysWithinItsRange)
{
    StartProgram();
    QProgressBar bar;
    QPushButton details;
    TQtScanHost host(*app, bar, details);
    host.SetProgressRange(0, 3);
    host.SetProgressPosition(0);
    for (int line = 0; line < 5; ++line)
        host.AdvanceProgress();
    host.ShowProgress(true);
    EXPECT_EQ(bar.value(), 3);
    // More lines than the bar can count: range and position are scaled alike.
    for (const std::int64_t lines : {std::int64_t(3) << 31, std::int64_t(1) << 40}) {
        // 3 << 31 is 6442450944, above the 2147483647 that QProgressBar's int can hold.
        host.SetProgressRange(0, lines);
        host.SetProgressPosition(lines / 2);
        EXPECT_NEAR(double(bar.value()) / bar.maximum(), 0.5, 0.001) << lines;
        host.SetProgressPosition(lines * 2);  // a file that grew while read
        EXPECT_EQ(bar.value(), bar.maximum());
    }
}

}  // namespace
}  // namespace quorel::test
