#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorel {

// What a scan tells while it reads: how far it has come, and a chance to let window
// events run. Each does nothing unless a host has a use for it.
class TScanProgress {
public:
    virtual ~TScanProgress() = default;

    // The maximum is set first, then the minimum.
    virtual void SetProgressRange(std::int64_t, std::int64_t) {}
    virtual void SetProgressPosition(std::int64_t) {}
    // Called once per line read: the host may note the position without painting it.
    virtual void AdvanceProgress() {}
    virtual void ShowProgress(bool) {}

    // Lets pending window events run. Called after each line, each part of a long line
    // and each piece of the line count, with the bytes it held; how often the host really
    // pumps is its own business.
    virtual void ProcessMessages(std::size_t) {}
};

// What the Start command shows when a scan has ended, or could not begin.
class TScanHost {
public:
    virtual ~TScanHost() = default;

    // A modal error window; returns when dismissed.
    virtual void ShowError(std::string_view text) = 0;
    // A modal information box with an OK button; returns when dismissed.
    virtual void ShowInformation(std::string_view text, std::string_view caption) = 0;
    // Moves the keyboard focus to the Details command.
    virtual void FocusDetails() = 0;
};

}  // namespace quorel
