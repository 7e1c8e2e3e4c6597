/*
 * Shows the program's message boxes and file choosers through Qt and turns the user's answer back
 * into the program's own types. Opening and saving share one routine, which sets up a QFileDialog
 * from the caller's TFileDialog and writes the choice back only on acceptance, so that the
 * structure carries the last file and filter into the next call. Message boxes are built by one
 * function and run by another, so a box can be examined without being shown. Each call runs a
 * nested event loop and returns once the user has answered.
 */
#include "platform/qt/QtDialogs.h"

#include "platform/qt/Form.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace quorel {

namespace {

QMessageBox::Icon ToQt(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::Information: return QMessageBox::Information;
    case TMsgIcon::Warning: return QMessageBox::Warning;
    case TMsgIcon::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

class TScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // QMessageBox settles its size while handling this event, so the base goes first; centring
        // earlier would use a stale size.
        QMessageBox::showEvent(event);
        // On a free area of 1920 by 1040 at the origin, centre (959, 519), a box of 300 by 100,
        // centre (149, 49), moves to (810, 470).
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
};

// Turns "*.TXT" into "*.[tT][xX][tT]"; characters without two cases, such as "*" and ".", pass
// through unchanged.
QString AnyLetterCase(const QString& pattern)
{
#ifdef _WIN32
    return pattern;
#else
    QString result;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            result += c;
    }
    return result;
#endif
}

bool RunChooser(TFileDialog& setup, QFileDialog::AcceptMode mode)
{
    QFileDialog chooser(QApplication::activeWindow());
    chooser.setAcceptMode(mode);
    if (!setup.title.isEmpty())
        chooser.setWindowTitle(setup.title);
    chooser.setFileMode(QFileDialog::AnyFile);
    QFileDialog::Options options = QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails;
#ifdef _WIN32
    // Windows' own save choosers append the selected filter's extension to a name typed
    // without one (Qt gives them that extension as their default); Qt's own chooser
    // appends nothing and leaves the name to the command.
    if (mode == QFileDialog::AcceptSave)
        options |= QFileDialog::DontUseNativeDialog;
#endif
    chooser.setOptions(options);
    const QStringList filters = NameFilters(setup.filter);
    chooser.setNameFilters(filters);
    // An index outside 1 to the number of filters is ignored, and the chooser keeps its own
    // selection.
    if (setup.filterIndex >= 1 && setup.filterIndex <= filters.size())
        chooser.selectNameFilter(filters[setup.filterIndex - 1]);
    if (!setup.initialDir.isEmpty())
        chooser.setDirectory(setup.initialDir);
    // Comes after the starting folder, so that a remembered full path can lead the chooser to its
    // own folder instead.
    if (!setup.fileName.isEmpty())
        chooser.selectFile(setup.fileName);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return false;
    setup.fileName = QDir::toNativeSeparators(chooser.selectedFiles().constFirst());
    // Back to counting from 1: the second filter, at position 1, is stored as 2.
    if (const auto index = filters.indexOf(chooser.selectedNameFilter()); index >= 0)
        setup.filterIndex = static_cast<int>(index) + 1;
    return true;
}

}  // namespace

QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Takes the parts in pairs, so "Logs|*.ADI;*.TXT|" gives one filter with two patterns, and the
    // unpaired part after the last bar is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = AnyLetterCase(p.trimmed());
        result += parts[i] + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption, TMsgIcon icon,
                                            TMsgButtons buttons)
{
    auto box =
        std::make_unique<QMessageBox>(ToQt(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    // Qt's default font is larger than the windows' and its box no wider, so that lines
    // the program wrote would wrap again.
    box->setFont(WindowFont());
    // Qt wraps a box's text at half the screen's width; the program wrote its lines to
    // fit, so each stays whole.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // Measured after the font is set, because the label inherits it: lines of 180, 240 and 90
        // pixels give a minimum width of 240.
        int widest = 0;
        for (const QString& line : text.split(u'\n'))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        label->setMinimumWidth(widest);
    }
    box->setWindowModality(Qt::ApplicationModal);
    if (buttons == TMsgButtons::Ok) {
        box->setDefaultButton(box->addButton(QMessageBox::Ok));
    } else {
        box->setDefaultButton(box->addButton(QMessageBox::Yes));
        box->addButton(QMessageBox::No);
        // Escape, or closing the box by its frame, counts as Cancel.
        box->setEscapeButton(box->addButton(QMessageBox::Cancel));
    }
    return box;
}

TModalResult TQtDialogs::MessageBox(const QString& text, const QString& caption, TMsgIcon icon, TMsgButtons buttons)
{
    const std::unique_ptr<QMessageBox> owned = MakeMessageBox(text, caption, icon, buttons);
    QMessageBox& box = *owned;
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return TModalResult::Yes;
    case QMessageBox::No: return TModalResult::No;
    case QMessageBox::Cancel: return TModalResult::Cancel;
    // Covers OK, and a box that ended with no button clicked: with three buttons that must not
    // pass for Yes or No.
    default: return buttons == TMsgButtons::Ok ? TModalResult::Ok : TModalResult::Cancel;
    }
}

void TQtDialogs::ErrorWindow(const QString& text)
{
    // Has no parent window, unlike the other boxes.
    TScreenCentredBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
    box.setFont(WindowFont());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool TQtDialogs::OpenFile(TFileDialog& dialog)
{
    return RunChooser(dialog, QFileDialog::AcceptOpen);
}

bool TQtDialogs::SaveFile(TFileDialog& dialog)
{
    return RunChooser(dialog, QFileDialog::AcceptSave);
}

}  // namespace quorel
