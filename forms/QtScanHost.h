#pragma once

#include "statistic/ScanHost.h"

#include <chrono>
#include <cstdint>

class QProgressBar;
class QWidget;

namespace quorel {

class TApplication;

// The scan's host on a window: its progress bar, the application's boxes and event pump,
// and the control that takes the focus at the end.
//
// The scan offers to pump once per line. Pumping and painting the position then would
// cost more than the scan itself (a few microseconds each, for tens of millions of
// lines), so the host pumps only when the interval has passed since its last pump, and
// looks at the clock only as often as needed to notice that. The work between looks is
// measured in lines and in bytes, so that a run of short lines does not set it long
// enough to miss the interval by far when megabyte-long lines follow.
class TQtScanHost final : public TScanHost, public TScanProgress {
public:
    using Clock = std::chrono::steady_clock;

    TQtScanHost(TApplication& application, QProgressBar& progress, QWidget& focusAtEnd);

    // Zero pumps on every line, as the tests want.
    void SetPumpInterval(Clock::duration interval)
    {
        interval_ = interval;
        countdown_ = stride_ = 1;  // at once, not after the lines already counted down
    }
    // The longest time without a pump since the last BeginScan.
    Clock::duration LongestPumpGap() const { return longestGap_; }
    // Called as a scan starts, before its files are read.
    void BeginScan();

    void ShowError(std::string_view text) override;
    void ShowInformation(std::string_view text, std::string_view caption) override;
    void SetProgressRange(std::int64_t min, std::int64_t max) override;
    void SetProgressPosition(std::int64_t position) override;
    void AdvanceProgress() override { ++position_; }
    void ShowProgress(bool visible) override;
    void ProcessMessages(std::size_t bytes) override;
    void FocusDetails() override;

private:
    void PaintPosition();
    int ToBar(std::int64_t lines) const;
    void LookAtClock();

    TApplication& application_;
    QProgressBar& progress_;
    QWidget& focusAtEnd_;

    std::int64_t position_ = 0;
    std::int64_t scale_ = 1;  // lines per step of the bar
    Clock::duration interval_ = std::chrono::milliseconds(10);
    Clock::time_point lastPump_{};
    Clock::time_point lastLook_{};
    Clock::duration longestGap_{};
    // Work left before the next look at the clock, and how much to wait for each time:
    // a line, or 64 bytes, is one unit.
    std::int64_t countdown_ = 1;
    std::int64_t stride_ = 1;
};

}  // namespace quorel
