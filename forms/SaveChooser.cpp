#include "forms/SaveChooser.h"

#include "platform/Paths.h"
#include "platform/qt/NativeText.h"

namespace quorel {

void SaveWithChooser(TApplication& application, TFileDialog& dialog, const TSaveRequest& request)
{
    for (;;) {
        dialog.fileName = FromPath(request.suggested.filename());
        dialog.filter = request.filter;
        dialog.filterIndex = 1;
        dialog.initialDir = FromPath(request.suggested.parent_path());
        if (!application.Dialogs().SaveFile(dialog))
            return;

        QString chosen = dialog.fileName;
        if (!chosen.contains(u'.'))
            chosen += request.extension;
        const std::filesystem::path file = ToPath(chosen);
        if (FileExists(file)) {
            const TModalResult answer =
                application.MessageBox(QStringLiteral("File exists. Do you want to overwrite it?"),
                                       QStringLiteral("Warning"), TMsgIcon::Warning, TMsgButtons::YesNoCancel);
            if (answer == TModalResult::No)
                continue;  // the chooser again, with the suggested name rather than the refused one
            if (answer != TModalResult::Yes)
                return;
        }
        request.write(file);
        application.MessageBox(QStringLiteral("All data saved!"), QStringLiteral("Information"), TMsgIcon::Information,
                               TMsgButtons::Ok);
        return;
    }
}

}  // namespace quorel
