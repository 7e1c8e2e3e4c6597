#pragma once

#include "statistic/ScanHost.h"

#include <cstdio>
#include <string>

namespace quorel {

// A scan host without windows: errors go to standard error when `verbose`, and the first
// is remembered.
class TConsoleScanHost final : public TScanHost {
public:
    explicit TConsoleScanHost(bool verbose = false) : verbose_(verbose) {}

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

    void ShowError(std::string_view text) override
    {
        if (!failed_)
            error_ = text;
        failed_ = true;
        if (verbose_)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
    void ShowInformation(std::string_view, std::string_view) override {}
    void FocusDetails() override {}

private:
    bool verbose_;
    bool failed_ = false;
    std::string error_;
};

}  // namespace quorel
