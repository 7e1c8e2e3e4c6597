#include "forms/QtScanHost.h"

#include "platform/qt/Application.h"
#include "platform/qt/NativeText.h"

#include <QProgressBar>

#include <algorithm>
#include <limits>

namespace quorel {

namespace {

constexpr std::int64_t kBarLimit = std::numeric_limits<int>::max();

constexpr std::int64_t kLongestStride = 1 << 16;

}  // namespace

TQtScanHost::TQtScanHost(TApplication& application, QProgressBar& progress, QWidget& focusAtEnd)
    : application_(application), progress_(progress), focusAtEnd_(focusAtEnd)
{
}

void TQtScanHost::BeginScan()
{
    lastPump_ = lastLook_ = Clock::now();
    longestGap_ = {};
    countdown_ = stride_ = 1;
}

void TQtScanHost::ShowError(std::string_view text)
{
    application_.Dialogs().ErrorWindow(FromNative8Bit(text));
}

void TQtScanHost::ShowInformation(std::string_view text, std::string_view caption)
{
    application_.MessageBox(FromNative8Bit(text), FromNative8Bit(caption), TMsgIcon::Information, TMsgButtons::Ok);
}

void TQtScanHost::SetProgressRange(std::int64_t min, std::int64_t max)
{
    // The bar counts in int: past that, it counts in steps of several lines.
    scale_ = std::max<std::int64_t>(1, max / kBarLimit + 1);
    progress_.setMaximum(ToBar(max));
    progress_.setMinimum(ToBar(min));
}

int TQtScanHost::ToBar(std::int64_t lines) const
{
    return static_cast<int>(std::clamp<std::int64_t>(lines / scale_, 0, kBarLimit));
}

void TQtScanHost::SetProgressPosition(std::int64_t position)
{
    position_ = position;
    PaintPosition();
}

void TQtScanHost::ShowProgress(bool visible)
{
    PaintPosition();
    progress_.setVisible(visible);
}

void TQtScanHost::PaintPosition()
{
    // The bar ignores values outside its range; keep the position within it instead.
    progress_.setValue(std::clamp(ToBar(position_), progress_.minimum(), progress_.maximum()));
}

void TQtScanHost::ProcessMessages(std::size_t bytes)
{
    countdown_ -= 1 + static_cast<std::int64_t>(bytes / 64);
    if (countdown_ <= 0)
        LookAtClock();
}

void TQtScanHost::LookAtClock()
{
    const Clock::time_point now = Clock::now();
    // Aim at several looks per interval: wait for more lines when they come fast, for
    // fewer when they come slowly (long lines).
    const Clock::duration sinceLook = now - lastLook_;
    if (sinceLook < interval_ / 16 && stride_ < kLongestStride)
        stride_ *= 2;
    else if (sinceLook > interval_ / 4 && stride_ > 1)
        stride_ /= 2;
    countdown_ = stride_;
    lastLook_ = now;
    if (now - lastPump_ < interval_)
        return;

    longestGap_ = std::max(longestGap_, now - lastPump_);
    PaintPosition();
    application_.ProcessMessages();
    // Time spent in the handlers that ran is not time without a pump.
    lastPump_ = lastLook_ = Clock::now();
}

void TQtScanHost::FocusDetails()
{
    focusAtEnd_.setFocus();
}

}  // namespace quorel
