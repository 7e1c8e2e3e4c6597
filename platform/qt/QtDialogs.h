#pragma once

#include "platform/qt/Dialogs.h"

#include <QMessageBox>
#include <QStringList>

#include <memory>

namespace quorel {

// The real boxes and choosers, Qt's own.
class TQtDialogs final : public TDialogs {
public:
    TModalResult MessageBox(const QString& text, const QString& caption, TMsgIcon icon, TMsgButtons buttons) override;
    void ErrorWindow(const QString& text) override;
    bool OpenFile(TFileDialog& dialog) override;
    bool SaveFile(TFileDialog& dialog) override;
};

// The box MessageBox shows, not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption, TMsgIcon icon,
                                            TMsgButtons buttons);

// Qt's name filters for a "Description|*.EXT|..." filter. Where file names are case
// sensitive, each pattern matches its names in any letter case, as on Windows.
QStringList NameFilters(const QString& filter);

}  // namespace quorel
