#include "forms/SaveChooser.h"

#include "platform/Paths.h"
#include "platform/qt/NativeText.h"

namespace quorel {

namespace {

// The extension a filter of one type gives ("*.CSV" gives ".csv"); empty for one of
// several types or of all files.
QString FilterExtension(const QString& filter, int index)
{
    const QStringList parts = filter.split(u'|');
    const qsizetype at = 2 * static_cast<qsizetype>(index) - 1;
    if (index < 1 || at >= parts.size())
        return {};
    const QString& pattern = parts[at];
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.contains(u';') || pattern.indexOf(u'*', 1) >= 0)
        return {};
    return pattern.mid(1).toLower();
}

}  // namespace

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
        const QString typeExtension = FilterExtension(dialog.filter, dialog.filterIndex);
        std::filesystem::path file = ToPath(chosen);
        if (!chosen.contains(u'.'))
            file = ToPath(chosen + (typeExtension.isEmpty() ? request.extension : typeExtension));
        // The suggested name kept while another type was chosen takes that type's extension.
        else if (!typeExtension.isEmpty() && file.filename() == request.suggested.filename() &&
                 FromPath(file.extension()).toLower() != typeExtension)
            file.replace_extension(ToPath(typeExtension));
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
