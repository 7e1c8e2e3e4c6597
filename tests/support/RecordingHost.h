#pragma once

#include "statistic/ScanHost.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorel::test {

// A scan host and progress that writes down what the scan asked of it, in order.
class TRecordingHost : public TScanHost, public TScanProgress {
public:
    std::vector<std::string> events;  // "error:...", "info:<caption>:<text>", "focus", "show:1", ...
    std::int64_t min = -1, max = -1, position = -1;
    std::int64_t highest = -1;  // the highest position ever reported
    bool visible = false;
    std::int64_t pumps = 0;
    // Runs at each pump with the pump's number (1, 2, ...), as a nested handler would.
    std::function<void(std::int64_t)> onPump;

    void ShowError(std::string_view text) override { events.push_back("error:" + std::string(text)); }
    void ShowInformation(std::string_view text, std::string_view caption) override
    {
        events.push_back("info:" + std::string(caption) + ":" + std::string(text));
    }
    void SetProgressRange(std::int64_t lo, std::int64_t hi) override
    {
        // Not an event: the range comes whenever the line count, beside the scan, has it.
        max = hi;
        min = lo;
    }
    void SetProgressPosition(std::int64_t p) override
    {
        position = p;
        highest = std::max(highest, position);
    }
    void AdvanceProgress() override { highest = std::max(highest, ++position); }
    void ShowProgress(bool v) override
    {
        visible = v;
        events.push_back(v ? "show" : "hide");
    }
    void ProcessMessages(std::size_t) override
    {
        ++pumps;
        if (onPump)
            onPump(pumps);
    }
    void FocusDetails() override { events.push_back("focus"); }
};

}  // namespace quorel::test
