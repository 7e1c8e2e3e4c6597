#include "platform/qt/Form.h"

#include <QCloseEvent>
#include <QFont>

namespace quorel {

QFont WindowFont()
{
    // The layouts were drawn for MS Sans Serif; elsewhere the nearest in width, as
    // Helvetica's clones are, keeps every text inside its control.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);  // 8 points at 96 dots per inch, the size the layouts were drawn for
    return font;
}

TForm::TForm(TApplication& application) : application_(application)
{
    setFont(WindowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

QWidget* TForm::FindComponent(const QString& name) const
{
    for (QWidget* control : findChildren<QWidget*>())
        if (control->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return control;
    return nullptr;
}

void TForm::FormCloseQuery(bool&) {}

void TForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    application_.Guard([&] { FormCloseQuery(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    if (application_.MainForm() == this) {
        // The main window stays up until the loop ends, and the program with it: a scan
        // that is running finishes first.
        event->ignore();
        application_.Terminate();
        return;
    }
    event->accept();  // other windows only hide
}

}  // namespace quorel
