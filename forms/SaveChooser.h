#pragma once

#include "platform/qt/Application.h"

#include <QString>

#include <filesystem>
#include <functional>

namespace quorel {

// What a window saves, and how the chooser offers it.
struct TSaveRequest {
    std::filesystem::path suggested;  // the name, in the folder the chooser opens in
    QString filter;                   // "Text files|*.TXT|All files|*.*"
    // ".txt", added to a chosen name without a dot where the type chosen has none of its own.
    QString extension;
    std::function<void(const std::filesystem::path&)> write;
};

// Saving as the listing's Save to file does: the chooser with the suggested name (which
// takes the extension of another type chosen for it), the question before an existing
// file is replaced (No asks again, with the suggestion), the
// file written, and "All data saved!". A failure of `write` leaves here as it was thrown.
void SaveWithChooser(TApplication& application, TFileDialog& dialog, const TSaveRequest& request);

}  // namespace quorel
