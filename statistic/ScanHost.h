#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorel {

// What a scan needs of the window side.
class TScanHost {
public:
    virtual ~TScanHost() = default;

    // A modal error window; returns when dismissed.
    virtual void ShowError(std::string_view text) = 0;
    // A modal information box with an OK button; returns when dismissed.
    virtual void ShowInformation(std::string_view text, std::string_view caption) = 0;

    // The maximum is set first, then the minimum.
    virtual void SetProgressRange(std::int64_t min, std::int64_t max) = 0;
    virtual void SetProgressPosition(std::int64_t position) = 0;
    // Called once per line read: the host may note the position without painting it.
    virtual void AdvanceProgress() = 0;
    virtual void ShowProgress(bool visible) = 0;

    // Lets pending window events run. Called after each line, each part of a long line
    // and each piece of the line count, with the bytes it held; how often the host really
    // pumps is its own business.
    virtual void ProcessMessages(std::size_t bytes) = 0;

    // Moves the keyboard focus to the Details command.
    virtual void FocusDetails() = 0;
};

}  // namespace quorel
